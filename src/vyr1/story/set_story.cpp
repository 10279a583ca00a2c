#include "vyr1/story/set_story.h"

#include <algorithm>

#include "common/save_data.h"
#include "platform/core/host.h"
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/scene/scene.h"
#include "vyr1/items/item_menu.h"
#include "vyr1/items/item_table.h"
#include "vyr1/story/message.h"
#include "vyr1/story/record_log.h"
#include "vyr1/story/saved_numbers.h"
#include "vyr1/story/window_closing.h"
#include "vyr1/world/movement_lock.h"
#include "vyr1/world/noppo.h"

namespace VYR1 {
namespace {

// In seconds.
constexpr float raiseDelay = 0.5f, arrivalDelay = 1, questionDelay = 0.8f, frameDelay = 0.3f;

constexpr int firstBodyGoal = 13;
constexpr std::string_view kirsBody = "shitai,main_a9", dennissBody = "shitai,main_d10";

struct AreaMessage {
  std::string_view scenes[2];
  STORYKEY key;
  int messageSet;
};

constexpr AreaMessage areaMessages[] = {
    {{"main_d1", "main_a7"}, STORYKEY::firstColdArea, MessageSet::cold},
    {{"main_b4", "main_c5"}, STORYKEY::firstHotArea, MessageSet::heat},
    {{"main_a6", "main_d3"}, STORYKEY::firstIsekiArea, MessageSet::ruins}};

// The choice buttons show these sets themselves.
bool isAnswer(int set) {
  using namespace MessageSet;
  return set == escape || set == carryOn || set == goHome || set == remain;
}

}  // namespace

bool SetStory::checkStory(STORYKEY key) { return SaveData::GetBool(StoryKeyHelper::getKey(key)); }

void SetStory::markTold(STORYKEY key) {
  SaveData::SetBool(StoryKeyHelper::getKey(key), true);
  SaveData::Save();
}

bool SetStory::tell(STORYKEY key, int messageSet) {
  // A step that is over must not lend its key or its number to a message that is under way.
  if (checkStory(key)) return false;
  Message::skey = key;
  setMainStory(key, MessageList::getMessageList(messageSet));
  return true;
}

void SetStory::setMainStory(STORYKEY key, Lines mes) {
  if (checkStory(key)) return;
  messages = std::move(mes);
  after(raiseDelay, [this] { dispStory(); });
}

// The end of a message frees the player, so none may begin under the game-over screen.
bool SetStory::putOffWhileDead(void (SetStory::*step)()) {
  if (playerDead()) after(raiseDelay, [this, step] { (this->*step)(); });
  return playerDead();
}

void SetStory::dispStory() {
  if (putOffWhileDead(&SetStory::dispStory)) return;
  bringInFrame();
  after(frameDelay, [this] { setMessage(); });
}

void SetStory::bringInFrame() {
  if (const auto menu = Scene::find<itembtn>("MainCanvas"); menu && menu->isOpen()) menu->close();
  dismissBigMap();
  obiAni->setTrigger("frameIn");
  lockPlayer();
}

void SetStory::setMessage() {
  if (putOffWhileDead(&SetStory::dispStory)) return;
  RecordLog::add(messageNumber);
  if (isAnswer(messageNumber)) return;
  // An earlier message may have ended since, and taken the frame and the lock away with it.
  obiAni->setTrigger("frameIn");
  lockPlayer();
  Message::instance->setMessage(messages, {}, Message::playerFace);
}

void SetStory::setVisibleSelect() {
  if (putOffWhileDead(&SetStory::setVisibleSelect)) return;
  bringInFrame();
  const bool bodies = Message::skey == STORYKEY::secondItai;
  if (!bodies && Message::skey != STORYKEY::mapComp) return;
  Message::selectflag = true;
  const int question = bodies ? MessageSet::bothFound : MessageSet::mapComplete;
  Message::instance->setMessage(MessageList::getMessageList(question), {}, Message::playerFace);
}

void SetStory::start() {
  // A question left unanswered comes back in its own words. Whatever else this start would tell would take
  // its place on screen and end in its buttons, so it waits for a later start; so does the other question,
  // which would take the first's key.
  if (raiseOpenQuestion(STORYKEY::secondItai, STORYKEY::secondItaiSelect) ||
      raiseOpenQuestion(STORYKEY::mapComp, STORYKEY::mapcompSelect)) {
    return;
  }
  if (!checkStory(STORYKEY::openingAfter)) raiseOnArrival(STORYKEY::openingAfter, MessageSet::arrival);
  raiseAreaMessage();
  raiseBodyMessages();
  raiseBodiesTaken();
}

void SetStory::update() {
  if (Host::debug() && Input::keyPressed("S")) raiseOnArrival(STORYKEY::openingAfter, MessageSet::arrival);
}

void SetStory::raiseOnArrival(STORYKEY key, int messageSet) {
  messages = MessageList::getMessageList(messageSet);
  Message::skey = key;
  after(arrivalDelay, [this] { dispStory(); });
}

void SetStory::raiseAreaMessage() {
  for (const auto& [scenes, key, messageSet] : areaMessages) {
    if (std::ranges::count(scenes, Scene::name()) > 0 && !checkStory(key)) raiseOnArrival(key, messageSet);
  }
}

void SetStory::raiseBodyMessages() {
  int bodies = 0;
  for (const std::string& find : SaveData::GetList<std::string>(KeyHelper::getKey(KEY::getlist))) {
    if (find != kirsBody && find != dennissBody) continue;
    ++bodies;
    // The step counts as told once it is raised, so only its goal shows whether it was read.
    if (clearedGoals.has(firstBodyGoal)) continue;
    raiseOnArrival(STORYKEY::firstItai, find == kirsBody ? MessageSet::kirFirst : MessageSet::dennisFirst);
  }
  if (bodies < 2 || checkStory(STORYKEY::secondItai)) return;
  Message::selectflag = true;
  raiseOnArrival(STORYKEY::secondItai, MessageSet::bothFound);
}

bool SetStory::raiseOpenQuestion(STORYKEY question, STORYKEY answer) {
  if (!checkStory(question) || checkStory(answer)) return false;
  Message::skey = question;
  after(questionDelay, [this] { setVisibleSelect(); });
  return true;
}

void SetStory::raiseBodiesTaken() {
  const bool begun = recordedSets.has(MessageSet::dennisTaken) || recordedSets.has(MessageSet::kirTaken);
  if (!(begun || noppo::anyHasLeft()) || checkStory(STORYKEY::itaiGiveNoppo)) return;
  const bool dennis = itemlist::held(ItemId::DennisRecord);
  raiseOnArrival(STORYKEY::itaiGiveNoppo, dennis ? MessageSet::dennisTaken : MessageSet::kirTaken);
}

}  // namespace VYR1
