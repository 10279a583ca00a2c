/*
 * Lets the player pick a recipe and a count, turns the materials into the product and then offers
 * to move the result from the chest to the bag. A tap on a cell sets the current recipe, which the
 * count buttons, the ingredient rows and the creation read. CreateButton pays and opens the result
 * popup; from then until closePopup, buttonTouchFlag blocks another creation and lets the popup's
 * buttons work. Closing redraws the recipes and details, since the materials have changed, and
 * reports goals.
 */
#include "vyr2/items/processing_controller.h"

#include <fmt/core.h>
#include <fmt/format.h>
#include <limits>

#include "common/language.h"
#include "common/result_popup.h"
#include "common/save_data.h"
#include "platform/motion/animator.h"
#include "platform/ui/button.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/items/item_display.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/device_controller.h"

namespace VYR2 {
namespace {

constexpr std::pair<ItemList, ClearConditionList> productGoals[] = {
    {ItemList::Potion, ClearConditionList::CreatePotion},
    {ItemList::BlueDrink, ClearConditionList::CreateBlueDrink},
    {ItemList::RedDrink, ClearConditionList::CreateRedDrink},
    {ItemList::InsectSpray, ClearConditionList::CreateInsectSpray}};

int owned(const ItemDataBase* item) { return ItemManager::GetItemHaveCount(item->itemList); }

int affordableCount(const RecipeDataBase& recipe) {
  int count = std::numeric_limits<int>::max();
  // The scarcest material decides: 7 owned at 3 each give 2, 10 at 2 each give 5, so the count is
  // 2. Each needCount must be above zero.
  for (const auto& [item, needCount] : recipe.needItemList) count = std::min(count, owned(item) / needCount);
  return count;
}

void noteKindMade(ItemList kind) {
  ItemManager::SetItemList(kind, GameManager::goal_createItemList);
  SaveData::SetList(GoalKey::allItemProceccing, GameManager::goal_createItemList);
}

// A product stays in the chest's order even with none left there; one that is new there comes last.
void keepPlaceInChest(ItemList kind, bool isNew) {
  // Taken out and then added again below, so that it moves to the end.
  if (isNew) ItemManager::RemoveItemList(kind, GameManager::stockItemList);
  ItemManager::SetItemList(kind, GameManager::stockItemList);
  ItemManager::save();
}

}  // namespace

void ProcessingController::start() {
  showRecipes();
  processingItemButtons.onTap([this](int index) {
    SEController::SetSE(Sound::Tap);
    processingItemButtons.focus(index);
    SetDetails(allRecipes()[index]);
  });
}

// What cannot be made now is faint.
void ProcessingController::showRecipes() const {
  for (size_t i = 0; i < allRecipes().size(); ++i) {
    ItemCell& cell = *processingItemButtons.cells[i];
    cell.show(stackOf(allRecipes()[i].itemDataBase->itemList, ""));
    cell.itemImage->color.a = affordableCount(allRecipes()[i]) > 0 ? 1 : 0.45f;
  }
}

void ProcessingController::SetDetails(const RecipeDataBase& recipe) {
  // Set before product() is used below. Only a pointer is kept, so the recipe must outlive the
  // selection.
  setProcessingItem = &recipe;
  showItem(details, recipe.GetItemDataBase(),
           fmt::format("{}  所持 {}", weightLine(product()), owned(recipe.itemDataBase)));
  SetCreateData(1);
  detail->setActive(true);
  for (const Ref<Animator>& arrow : {arrowAnimator1, arrowAnimator2}) arrow->setBool("brite", true);
}

void ProcessingController::SetCreateData(int count) {
  // Never below 1, so Max with nothing affordable still shows 1, with the error text on. Plus has
  // no upper bound here; CreateButton turns down a count that is too high.
  createCount = std::max(count, 1);
  createCountField->text = std::to_string(createCount);
  const std::vector<NeedItemDataBase>& needs = setProcessingItem->GetNeedItemList();
  for (size_t i = 0; i < processingDatas.size(); ++i) {
    showIngredient(processingDatas[i], i < needs.size() ? &needs[i] : nullptr);
  }
  errorText->setActive(createCount > affordableCount(*setProcessingItem));
}

void ProcessingController::showIngredient(const ProcessingData& row, const NeedItemDataBase* need) const {
  // At 2 for each product and a count of 3, owning 4 shows 4/6 in the error colour.
  const int have = need ? owned(need->itemDataBase) : 0, needed = need ? need->needCount * createCount : 0;
  row.itemImage->picture = need ? need->itemDataBase->itemSprite : Picture();
  row.itemName->text = need ? need->itemDataBase->name() : "";
  row.itemCountText->text = need ? fmt::format("{}/{}", have, needed) : "-";
  row.itemCountText->color = have < needed ? detail_erroroTextColor : detail_defaultTextColor;
}

void ProcessingController::MaxButton() { stepTo(affordableCount(*setProcessingItem)); }

void ProcessingController::stepTo(int count) {
  SEController::SetSE(Sound::Tap);
  SetCreateData(count);
}

void ProcessingController::CreateButton() {
  if (buttonTouchFlag || createCount > affordableCount(*setProcessingItem)) return;
  std::vector<ItemManager::UseItemList> costs;
  for (const auto& [item, needCount] : setProcessingItem->GetNeedItemList()) {
    costs.push_back({item->itemList, needCount * createCount});
  }
  // Comes before the exchange, whose save then also writes the goal list to the file.
  noteKindMade(product());
  ItemManager::exchange(costs, {product(), createCount});
  SEController::SetSE(Sound::Product);
  showResult();
}

void ProcessingController::showResult() {
  popup_itemImage->picture = setProcessingItem->itemDataBase->itemSprite;
  popup_itemName->text = setProcessingItem->itemDataBase->name();
  popup_createCount->text = std::to_string(createCount);
  // This also sets addBagCount, on which the button's state below depends.
  popup_bagStateText->text = makeBagOffer();
  popup_bagButton->interactable = addBagCount > 0;
  buttonTouchFlag = true;
  replay(*frameEffect);
  replay(*popup);
}

std::string ProcessingController::makeBagOffer() {
  // The early returns leave this at 0, so that AddBagButton does nothing.
  addBagCount = 0;
  if (product() == ItemList::SmallBaseCamp) return "簡易拠点はBAGに追加できません";
  if (!ItemManager::CheckBagSpace({product()}))
    return tr("BAGの空き枠が足りません", "BAG don't have a space");
  // With 5 made, 7 of weight free and 2 for each, 3 fit and the partial message is shown.
  addBagCount = std::min(createCount, ItemManager::unitsThatFit(product()));
  if (addBagCount == createCount) return tr("全てをBAGに追加できます", "You can add all item in the BAG");
  if (addBagCount == 0) return tr("BAGの容量が足りません", "BAG is over capacity");
  return tr(fmt::format("{}個BAGに追加できます", addBagCount),
            fmt::format("You can add{}items in the BAG", addBagCount));
}

void ProcessingController::AddChestButton() {
  if (buttonTouchFlag) closePopup();
}

void ProcessingController::AddBagButton() {
  if (!buttonTouchFlag || addBagCount == 0) return;
  // Read before the move lowers the stock. Stock equal to what was just made means there was none
  // before: 3 made and 3 there is new, 3 made and 5 there is not.
  const bool newInChest = ItemManager::GetStockCount(product()) == createCount;
  ItemManager::moveToBag({{product(), addBagCount}});
  // The move strikes the kind off the chest's order if it took the last unit; this puts it back.
  keepPlaceInChest(product(), newInChest);
  closePopup();
}

void ProcessingController::closePopup() {
  buttonTouchFlag = false;
  SEController::SetSE(Sound::Confirm);
  closeResult(*popup);
  showRecipes();
  SetDetails(*setProcessingItem);
  SetGoalAlert();
}

void ProcessingController::SetGoalAlert() const {
  // With as many kinds made as there are recipes, only the goal for all is reported, not the
  // product's own.
  if (GameManager::goal_createItemList.size() >= allRecipes().size()) {
    return DeviceController::GoalClear(ClearConditionList::AllItemProceccing, true);
  }
  for (const auto& [kind, goal] : productGoals) {
    if (kind == product()) DeviceController::GoalClear(goal, true);
  }
}

}  // namespace VYR2
