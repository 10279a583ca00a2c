/*
 * Fills two tabs of the device by clearing a row list and adding a row per entry, so a repeated
 * call leaves no duplicates. A tapped tutorial is handed on to the device controller, while a
 * tapped recipe stays in its tab: `select` moves the highlight, then `SetRecipeInfo` rewrites the
 * details beside the list.
 */
#include "vyr2/story/device_lists.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include "platform/ui/button.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/items/recipe_data_base.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/tutorial_data_base.h"
#include "vyr2/story/tutorial_manager.h"

namespace VYR2 {

void DeviceTutorialTab::SetTutorialList() {
  tutorials.clear();
  for (TutorialKind kind : GameManager::deviceTutorialList) {
    const TutorialDataBase* tutorial = TutorialManager::GetTutorialDataBase(kind);
    // A kind without data gets no row.
    if (!tutorial) continue;
    ListRow& row = tutorials.add();
    row.text->text = tutorial->alertTitle.get();
    row.button->onClick = bind(GameManager::device, &DeviceController::openTutorial, kind);
  }
}

void DeviceRecipeTab::SetRecipeList() {
  recipes.clear();
  for (const RecipeDataBase& recipe : allRecipes()) {
    ListRow& row = recipes.add();
    row.text->text = recipe.itemDataBase->name();
    row.icon->picture = recipe.itemDataBase->itemSprite;
    // The row keeps the recipe's address, so the recipe must outlive the list.
    row.button->onClick = bind(Ref(this), &DeviceRecipeTab::select, &recipe, row.button);
  }
  recipe_NameText->text.clear();
  recipe_ItemImage->picture = {};
  ingredients.clear();
}

void DeviceRecipeTab::select(const RecipeDataBase* recipe, Ref<Button> button) {
  SEController::SetSE(Sound::Page);
  // Released before the new one is marked, so a second tap on the same row leaves it selected.
  if (selected_) selected_->selected = false;
  selected_ = button;
  button->selected = true;
  SetRecipeInfo(*recipe);
}

void DeviceRecipeTab::SetRecipeInfo(const RecipeDataBase& recipe) {
  recipe_NameText->text = recipe.itemDataBase->name();
  recipe_ItemImage->picture = recipe.itemDataBase->itemSprite;
  ingredients.clear();
  for (const auto& [item, needCount] : recipe.needItemList) {
    ListRow& row = ingredients.add();
    // A need of 3 ends the row in " : 3", with the counter word after it if `tr` picks its first
    // text.
    row.text->text = fmt::format("・{} : {}{}", item->name(), needCount, tr("個", ""));
    row.icon->picture = item->itemSprite;
  }
}

}  // namespace VYR2
