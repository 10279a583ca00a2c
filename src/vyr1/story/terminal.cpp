#include "vyr1/story/terminal.h"

#include "common/sound_players.h"
#include "platform/core/host.h"
#include "platform/input/input.h"
#include "platform/io/content.h"
#include "platform/ui/button.h"
#include "vyr1/items/weapon_tab.h"
#include "vyr1/story/message.h"
#include "vyr1/story/own_terminal.h"
#include "vyr1/story/set_story.h"
#include "vyr1/story/window_closing.h"
#include "vyr1/world/movement_lock.h"
#include "vyr1/world/story_calls.h"

namespace VYR1 {
namespace {

constexpr float ch = 10;  // the growth of a panel in a step
constexpr float contentFadeStep = 0.02f;
constexpr float backdropOpacity = 0.588f;

// Gives the panel's new height. A shrinking panel lower than a step is gone: its last sliver showed as a
// bare line across the screen.
float grow(Object& panel, bool open, float fullHeight) {
  const float height = std::clamp(panel.size.y + (open ? ch : -ch), 0.f, fullHeight);
  return panel.size.y = open || height >= ch ? height : 0;
}

}  // namespace

void tanmatu::start() { goalList = Content::load("content/vyr1/goals.yaml").as<std::vector<goaldata>>(); }

void tanmatu::update() {
  if (Host::debug()) {
    if (Input::keyPressed("F1")) text(Record::Dennis);
    if (Input::keyPressed("F2")) text(Record::Blank);
    if (Input::keyPressed("F3")) text(Record::Kir);
  }
  growRecord();
  growSelf();
}

void tanmatu::takeOverScreen() {
  setSE::SE(setSE::Terminal);
  weapontab::closeIfPresent();
  dismissMenu();
  lockPlayer();
  _gameoverflag = false;
}

void tanmatu::giveBackLock() {
  if (!std::exchange(_gameoverflag, false)) releasePlayer();
}

void tanmatu::text(Record no) {
  if (playerDead()) return;  // the log goes on accepting finds
  takeOverScreen();
  kind = no;
  c = 0;
  showPage(0);
  if (flag && obj->size.y == recordHeight) return close();
  back->setActive(true);
  setRecordOpen(true);
}

void tanmatu::next() {
  setSE::SE(setSE::Page);
  showPage(1);
}

void tanmatu::backBtn() {
  setSE::SE(setSE::Page);
  showPage(0);
}

void tanmatu::showPage(int page) {
  if (kind == Record::Blank) return;
  const Content record = Content::load("content/vyr1/records.yaml")[kind == Record::Kir ? "kir" : "dennis"];
  t1->text = record.items().at(page)["title"].as<Text>().get();
  t2->text = record.items().at(page)["body"].as<Text>().get();
  btn1->setActive(page == 1);
  btn2->setActive(page == 0);
}

void tanmatu::close() {
  setSE::SE(setSE::Back);
  if (obj->size.y != recordHeight) return;
  setRecordOpen(false);
  giveBackLock();
  tellOfDeath();
}

void tanmatu::GameOverClose() {
  setRecordOpen(false);
  _gameoverflag = true;
}

// A closed window takes no taps: its panel shrinks away empty, while the finger that closed it may be on to
// the field's buttons below. The contents start hidden at the next opening.
void tanmatu::setRecordOpen(bool open) {
  flag = open;
  back->get<Control>()->setEnabled(open);
  showRecordContents(false);
  recordOpening->setActive(open && obj->size.y != recordHeight);
}

void tanmatu::showRecordContents(bool shown) {
  c = shown ? std::min(c + contentFadeStep, 1.f) : 0;
  for (Object* part : {&t1->object(), &t2->object(), btn.get()}) part->setActive(shown);
  for (Object* part : {&t1->object(), &t2->object(), btn1.get(), btn2.get()}) part->tint.a = c;
}

// The contents open with the panel, fading in as it grows.
void tanmatu::growRecord() {
  const float height = grow(*obj, flag, recordHeight);
  if (height == 0) back->setActive(false);
  if (flag) showRecordContents(true);
  recordOpening->setActive(flag && height != recordHeight);  // held off taps until it is open
}

void tanmatu::tellOfDeath() const {
  if (!SetStory::instance) return;
  const bool kir = kind == Record::Kir;
  if (itemlist::held(kir ? ItemId::DennisRecord : ItemId::KirRecord)) {
    tellStoryWithChoice(STORYKEY::secondItai, kir ? MessageSet::kirSecond : MessageSet::dennisSecond);
  } else {
    tellStory(STORYKEY::firstItai, kir ? MessageSet::kirFirst : MessageSet::dennisFirst);
    SetStory::markTold(STORYKEY::firstItai);
  }
}

void tanmatu::self() {
  if (playerDead()) return;  // a press on the goal banner may have begun before
  takeOverScreen();
  dismissBigMap();
  if (selfflag && selfobj->size.y == selfHeight) return selfClose();
  if (selfflag) return;
  selfwindow->Init();
  selfobj3->object().setActive(true);
  setSelfOpen(true);
}

void tanmatu::selfClose() {
  setSE::SE(setSE::Back);
  if (selfobj->size.y != selfHeight) return;
  setSelfOpen(false);
  giveBackLock();
}

void tanmatu::GameOverSelfClose() {
  setSelfOpen(false);
  _gameoverflag = true;
}

// As the record's: it shrinks away empty and takes no taps.
void tanmatu::setSelfOpen(bool open) {
  selfflag = open;
  selfobj2->setActive(open);
  selfOpening->setActive(open && selfobj->size.y != selfHeight);
  selfobj3->object().get<Control>()->setEnabled(open);
}

void tanmatu::growSelf() {
  const float height = grow(*selfobj, selfflag, selfHeight);
  if (height == 0) selfobj3->object().setActive(false);
  selfOpening->setActive(selfflag && height != selfHeight);
  // The screen darkens as the panel grows, so that it opens over the field's buttons, not among them.
  selfobj3->color.a = backdropOpacity * height / selfHeight;
}

}  // namespace VYR1
