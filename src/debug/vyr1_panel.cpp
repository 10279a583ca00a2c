// The window, the items, the levels and the resets.
#include "debug/vyr1_panel.h"

#include "platform/io/content.h"
#include "platform/scene/scene.h"
#include "platform/ui/form_controls.h"
#include "vyr1/items/inventory.h"
#include "vyr1/items/processing.h"
#include "vyr1/save_wipe.h"
#include "vyr1/world/movement_lock.h"
#include "vyr1/world/resume_point.h"

namespace VYR1 {
namespace {

constexpr int processingStock = 4;

// Changes the store and no live copy of the values; the single save after the loop covers all the
// keys.
void removeAndSave(std::initializer_list<KEY> keys) {
  for (const KEY key : keys) SaveData::Remove(keyOf(key));
  SaveData::Save();
}

}  // namespace

void debag::open() {
  // A refused opening must also skip the lock, since close() is what gives it back.
  if (playerRides() && buggyHeld()) return;
  DebugWindow->setActive(true);
  lockPlayer();
  refreshItems();
  refreshScenes();
  refreshMap();
  for (const auto kind : enumValues<UpgradeTrack::Kind>()) levelField(kind).set(UpgradeTrack(kind).level());
}

void debag::close() {
  DebugWindow->setActive(false);
  releasePlayer();
}

void debag::nextPage() {
  // Debug2 takes over the old state of Debug1 before that is flipped. In the other order both
  // pages would end up alike.
  Debug2->setActive(Debug1->activeSelf());
  Debug1->setActive(!Debug1->activeSelf());
}

void debag::refreshItems() {
  // The dropdown's options are built from this list in the same order, because addItem() uses the
  // chosen index to look up the id here.
  itemIDList = Content::load("content/vyr1/debug.yaml")["items"].as<std::vector<ItemId>>();
  drop_itemlist->options.clear();
  for (const ItemId id : itemIDList) drop_itemlist->options.push_back(itemlist::nameOf(id).ja);
  drop_itemlist->setValue(0);
  field_itemnum.set(1);
}

void debag::addItem() {
  const std::optional<int> count = field_itemnum.value();
  if (!count) return;
  Inventory::itemupdate(itemIDList.at(drop_itemlist->value()), Inventory::Change::Add, *count);
  // Puts the choice back to the first item and the count back to 1.
  refreshItems();
}

void debag::resetItems() { removeAndSave({KEY::itemlist}); }

void debag::addProcessingMaterials() {
  // Counts by recipe and not by material: one that two recipes name gains 8.
  for (const Recipe& recipe : Recipe::all()) itemlist::of(recipe.sozaiID).Sstock += processingStock;
  itemlist::save();
}

const NumberField& debag::levelField(UpgradeTrack::Kind kind) const {
  if (kind == UpgradeTrack::Kind::battery) return field_batterylevel;
  // Whatever is neither battery nor life lands on the knife's field, so a new kind needs its own
  // case here.
  return kind == UpgradeTrack::Kind::life ? field_lifelevel : field_knifelevel;
}

void debag::setLevel(UpgradeTrack::Kind kind) {
  const std::optional<int> level = levelField(kind).value();
  if (!level) return;
  UpgradeTrack(kind).setLevel(*level);
  SaveData::Save();
}

void debag::resetMap() { removeAndSave({KEY::initMap}); }
void debag::resetPins() { removeAndSave({KEY::mappinname, KEY::mappinpos, KEY::mappinpos2}); }
void debag::resetTutorials() { removeAndSave({KEY::tutorialVisible}); }

void debag::resetStory() {
  StoryKeyHelper::keyInitialize();
  removeAndSave({KEY::kirokulist, KEY::kirokuTimeList, KEY::kirokuTimeListEn});
}

void debag::viewEnding(int ending) {
  SaveData::SetInt(keyOf(KEY::endingKind), ending);
  SaveData::Save();
  Scene::load("ending");
}

void debag::resetAll() {
  // This way out does not pass through close(), so the lock taken by open() is given back here.
  releasePlayer();
  wipeSaveData();
  Scene::load(baseScene);
}

}  // namespace VYR1
