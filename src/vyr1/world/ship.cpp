/*
 * Handles the player's contact with the ship and the buttons that lead to the facility scenes.
 * Entering shows the door's side by his facing, writes the labels and may tell a story; each stay
 * call recovers HP and battery and washes off woo blood. A button press goes through moveScene,
 * which lets a driver get off first, and then rug stores place, facing and camera, saves, and
 * fades into the next scene.
 */
#include "vyr1/world/ship.h"

#include "common/fade.h"
#include "common/language.h"
#include "platform/ui/label.h"
#include "vyr1/items/item_table.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/camera.h"
#include "vyr1/world/field_buttons.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"
#include "vyr1/world/story_calls.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

constexpr int recoveryPerStep = 2;
constexpr float buggyChargePerStep = 0.1f;
constexpr float gettingOffSeconds = 0.5f, noDelay = 0.01f;

void tellOfCrew() {
  const bool dennis = itemlist::held(ItemId::DennisRecord), kir = itemlist::held(ItemId::KirRecord);
  if (dennis && kir) {
    SaveData::SetBool(StoryKeyHelper::getKey(STORYKEY::itaiBackShip), true);
    SaveData::Save();
  }
  // Equal means both records or neither. Past this line exactly one is held, so `dennis` alone
  // tells which: 24 for the DennisRecord, 23 for the KirRecord.
  if (dennis == kir) return;
  if (SaveData::GetBool(StoryKeyHelper::getKey(STORYKEY::itaiGiveNoppo))) {
    tellStory(STORYKEY::itaiBackShip, 22);
  } else if (itemlist::held(ItemId::Body)) {
    tellStory(STORYKEY::itaiBackShip, dennis ? 24 : 23);
  }
}

}  // namespace

void ship::onContactEnter(Object& other) {
  if (other.name != "character") return;
  setShown(*ani, move::instance->muki == Facing::Right ? "R" : "L", true);
  writeLabels();
  tellOfCrew();
}

void ship::writeLabels() {
  const Text titles[] = {{"強化", "Upgrade"}, {"加工", "Processing"}, {"倉庫", "CHEST"}};
  constexpr float japaneseSize = 30, englishSizes[] = {20, 18, 20};
  for (size_t i = 0; i < shipBtnsTitle.size(); ++i) {
    shipBtnsTitle[i]->text = titles[i].get();
    shipBtnsTitle[i]->style.fontSize = inEnglish() ? englishSizes[i] : japaneseSize;
  }
}

void ship::onContactStay(Object& other) {
  if (other.name != "character") return;
  HP::instance->RC(recoveryPerStep);
  battery::instance->BatteryRC(recoveryPerStep);
  if (buggyMode() != BuggyMode::Parked) buggy::BatteryRC(buggyChargePerStep);
  move::instance->washOffWooBlood();
}

void ship::onContactExit(Object& other) {
  if (other.name != "character") return;
  // Both sides are hidden because he may have turned since entering, and his facing no longer
  // tells which one was shown.
  for (const char* side : {"R", "L"}) setShown(*ani, side, false);
}

void ShipButtons::moveScene(characterset::Mode mode) {
  if (!btntouchflag || playerHeld()) return;
  // Spent on the first accepted press, so another press during the wait cannot start a second
  // change of scene. A press refused because the player is held does not spend it.
  btntouchflag = false;
  characterset::mode = mode;
  const bool driving = buggyMode() == BuggyMode::Driven;
  if (driving) buggy::instance->getoffbtn();
  // rug stores the player's position, so a driver gets half a second to leave the buggy before it
  // is read.
  after(driving ? gettingOffSeconds : noDelay, [this] { rug(); });
}

void ShipButtons::rug() {
  SaveData::SetVector2(keyOf(KEY::initPos), move::instance->object().position().xy());
  storeFacing(KEY::initMuki, move::instance->muki);
  cameramove::instance->storePlaces();
  SaveData::Save();
  Scene::find<Fade>("FadeCanvas")->FadeIn(fadeStep, [] { Scene::load(characterset::sceneName); });
}

}  // namespace VYR1
