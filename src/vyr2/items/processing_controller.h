#pragma once

#include "common/item_grid.h"
#include "vyr2/items/recipe_data_base.h"

class Animator;

namespace VYR2 {

// One ingredient row of the detail pane.
struct ProcessingData {
  Ref<Image> itemImage;
  Ref<Label> itemName, itemCountText;
};

// Turns materials into products, which go to the chest; a popup then offers to put them in the bag.
class ProcessingController : public Component {
 public:
  ItemGrid processingItemButtons;  // one for each of `allRecipes`
  ItemDetails details;
  Ref<Object> detail;  // the ingredients and the buttons, hidden until a recipe is chosen
  std::vector<ProcessingData> processingDatas;
  Ref<Object> errorText, frameEffect;
  Ref<Label> createCountField;
  Ref<Animator> arrowAnimator1, arrowAnimator2;
  Color detail_defaultTextColor, detail_erroroTextColor;

  Ref<Object> popup;
  Ref<Image> popup_itemImage;
  Ref<Label> popup_itemName, popup_createCount, popup_bagStateText;
  Ref<Button> popup_bagButton;

  void PlusButton() { stepTo(createCount + 1); }
  void MinusButton() { stepTo(createCount - 1); }
  void MaxButton();
  void CreateButton();
  void AddChestButton();
  void AddBagButton();

  void start() override;

 private:
  ItemList product() const { return setProcessingItem->itemDataBase->itemList; }
  void showRecipes() const;
  void SetDetails(const RecipeDataBase& recipe);
  void SetCreateData(int count);
  void showIngredient(const ProcessingData& row, const NeedItemDataBase* need) const;
  void stepTo(int count);
  std::string makeBagOffer();
  void showResult();
  void closePopup();
  void SetGoalAlert() const;

  const RecipeDataBase* setProcessingItem = nullptr;
  int createCount = 1;
  int addBagCount = 0;
  bool buttonTouchFlag = false;  // the popup's buttons accept a press
};

}  // namespace VYR2
