/*
 * Sets up a quiet playing field for actor tests and works it mostly as a player would, through
 * taps on named buttons. The constructor silences the story and battery use; entering an area then
 * strips it of creatures and loose items and leaves him unarmed. Creatures, the buggy and spray
 * are brought in afterwards, placed from the current area's plan and the player's position, so an
 * area has to be entered first.
 */
#include "vyr2/actors/arena.h"

#include "scenes/vyr2/actors/creatures.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/core/vyr2_debug.h"
#include "vyr2/items/item.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {

Arena::Arena() {
  quietStory();
  VYR2Debug::batteryUseMode = false;
}

void Arena::enterEmpty(AreaList area, std::optional<float> x) {
  enter(area, x.value_or(planOf(area).centre()));
  clearCreatures();
  // A stone picked up on the way would arm him.
  for (const Ref<Item>& item : Scene::findAll<Item>()) item->object().destroy();
  disarm();
}

Ref<EnemyController> Arena::meet(EnemyKind kind, float distance) {
  Ref<EnemyController> creature;
  Scene::build([&] {
    creature = placeCreature(areaRoot(), kind, GameManager::area, plan().soil(playerX() + distance));
  });
  creature->SetSidePosition();
  wait(1);
  return creature;
}

Object& Arena::areaRoot() {
  return *GameManager::common_areaController->settingOf(GameManager::area)->visibleArea;
}

void Arena::disarm() {
  ItemManager::ThrowBagItemAllCount(ItemList::Stone);
  GameManager::weaponMode = WeaponList::Stone;
}

void Arena::select(WeaponList weapon) {
  const std::string button = std::string(enumName(weapon)) + "Button";
  // A weapon button already in view is tapped directly; the handle is touched just when the button
  // is absent.
  if (!control(button)) {
    tap("WeaponTabHandle");
    wait(6);
  }
  tap(button);
}

void Arena::spray() {
  ItemManager::AddBagItem(ItemList::InsectSpray, 1);
  // Slots count from zero: with three entries in the bag, the last is "Bag2".
  const std::string lastSlot = "Bag" + std::to_string(ItemManager::GetBagItemDatas().size() - 1);
  for (const char* button : {"MenuButtonTap", "BagTab", lastSlot.c_str(), "つかう"}) tapWhenShown(button);
}

void Arena::fetchBuggy() {
  const SaveBuggyStatus home;
  GameManager::saveBuggyStatus.area = GameManager::area;
  // A default status supplies the buggy's height, which is added to the area's origin; Init()
  // comes after both fields are written.
  GameManager::saveBuggyStatus.buggyPosition = {playerX(), plan().origin.y + home.buggyPosition.y};
  buggy().Init();
}

void Arena::tapWhenShown(const std::string& name) {
  ASSERT_TRUE(waitFor([&] { return control(name).has_value(); }, 240)) << name;
  waitSeconds(0.2f);
  tap(name);
}

float Arena::nextHit(int maxSteps) {
  const float before = GameManager::life;
  waitFor([&] { return GameManager::life < before; }, maxSteps);
  return before - GameManager::life;
}

std::map<ItemList, int> Arena::drops() {
  std::map<ItemList, int> found;
  for (const Ref<Item>& item : Scene::findAll<Item>()) {
    // Counts objects rather than amounts, and skips items whose names lack the suffix given to
    // instantiated copies.
    if (item->object().name.ends_with("(Clone)")) ++found[item->itemList];
  }
  return found;
}

}  // namespace VYR2
