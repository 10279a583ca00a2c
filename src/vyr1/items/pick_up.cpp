/*
 * Collects field items by standing on them and remembers those that exist once. Contact callbacks
 * set who is collecting, and update() counts frames until collect() hands the item over. The gauge
 * itemp is shared by all pick-ups, so each one raises it to its own progress and clears it when
 * done. checkItem keeps the list of taken objects, from which takenTools() works out the tools.
 */
#include "vyr1/items/pick_up.h"

#include <algorithm>

#include "platform/io/content.h"
#include "platform/io/text.h"
#include "vyr1/items/action_button.h"
#include "vyr1/items/item_log.h"
#include "vyr1/items/story_calls.h"
#include "vyr1/items/weapon_button.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"

namespace VYR1 {
namespace {

// After so many frames without progress the gauge goes out.
constexpr int idleFrames = 5;

bool isPlayer(const Object& object) { return object.name == "character"; }
bool isBuggy(const Object& object) { return object.name == "buggy"; }

// An entry reads like "tanmatsu,main_a9", so the same object name can be taken once in each scene.
std::string takenEntry(const std::string& objectName) { return objectName + "," + Scene::name(); }
std::vector<std::string> takenList() { return SaveData::GetList<std::string>(keyOf(KEY::getlist)); }

}  // namespace

std::string item::templatePath(const itemdata& record) { return "prefab/" + record.gazou; }

void item::onContactStay(Object& other) {
  const bool walking = isPlayer(other) && move::movemode == MoveMode::Free;
  if (!walking && !(isBuggy(other) && playerRides())) return;
  // A reference to the member, so the assignment below fills character or buggyObj, whichever is
  // collecting.
  Ref<Mover>& collector = walking ? character : buggyObj;
  collector = other.get<Mover>();
  collector->slider1->setActive(true);
  getmode = true;
}

void item::onContactExit(Object& other) {
  if (!isPlayer(other) && !(isBuggy(other) && buggyObj)) return;
  getmode = false;
  clearGauge();
}

// A gauge left above 0 would hold the area's edges shut.
void item::onDestroy() {
  if (getmode) clearGauge();
}

void item::update() {
  const int gaugeBefore = itemp;
  // Progress is lost on stepping off; it does not resume on return.
  if (!getmode) p = 0;
  if (collecting()) advance();
  if (p >= framesToCollect) collect();
  // cun stops at 6, one past idleFrames, so the test for 5 below holds in a single frame of an
  // idle stretch and the gauge is cleared once.
  cun = itemp == gaugeBefore ? std::min(cun + 1, idleFrames + 1) : 0;
  if (cun == idleFrames) clearGauge();
}

// While the player rides, the buggy itself must have touched the item; an earlier contact on foot
// is not enough.
bool item::collecting() const { return getmode && playerInControl() && (buggyObj || !playerRides()); }

void item::advance() {
  ++p;
  // While isPickel is set, progress is held at 0.
  if (btnScript::isPickel) p = itemp = 0;
  // The larger value wins, so a pick-up that has just begun does not pull down the gauge of
  // another one further on.
  itemp = std::max(itemp, p);
}

void item::collect() {
  p = 0;
  clearGauge();
  weaponbtn::take(itemID);
  weaponbtn::setweapon();
  itemlog::itemstring(itemID, object());
  if (itemID == ItemId::Radar) alertToTutorial(ItemTutorial::Radar);
  if (itemID == ItemId::Radar || itemID == ItemId::Gun) checkItem::recordTaken(object().name);
}

void item::clearGauge() {
  itemp = 0;
  // Either may be null, since each is set only at its first contact.
  for (const Ref<Mover>& collector : {character, buggyObj}) {
    if (collector && collector->slider1) collector->slider1->setActive(false);
  }
}

void checkItem::recordTaken(const std::string& objectName) {
  std::vector<std::string> taken = takenList();
  // Listed once, however often it is reported.
  if (std::ranges::count(taken, takenEntry(objectName)) == 0) taken.push_back(takenEntry(objectName));
  SaveData::SetList(keyOf(KEY::getlist), taken);
  SaveData::Save();
}

std::optional<ItemId> recordFoundIn(std::string_view scene) {
  if (scene == "main_a9") return ItemId::KirRecord;
  if (scene == "main_d10") return ItemId::DennisRecord;
  return std::nullopt;
}

std::vector<ItemId> checkItem::takenTools() {
  const Content finds = Content::load("content/vyr1/gathering.yaml")["finds"];
  std::vector<ItemId> tools;
  for (const std::string& entry : takenList()) {
    const std::vector<std::string_view> parts = splitText(entry, ',');
    // An entry that does not split into exactly a name and a scene is skipped.
    if (parts.size() != 2) continue;
    if (finds.has(parts[0])) tools.push_back(finds[parts[0]].as<ItemId>());
    // The crew records depend on the scene: "tanmatsu,main_a9" gives KirRecord, while the same
    // name in a scene without a record gives nothing here.
    if (const auto record = recordFoundIn(parts[1]); record && parts[0] == "tanmatsu")
      tools.push_back(*record);
  }
  return tools;
}

void checkItem::start() {
  if (std::ranges::count(takenList(), takenEntry(object().name)) > 0) object().destroy();
}

void AlertView::onContactStay(Object& other) {
  if (isPlayer(other) && move::movemode == no) window->setActive(true);
}

void AlertView::onContactExit(Object& other) {
  if (isPlayer(other) && window) window->setActive(false);
}

}  // namespace VYR1
