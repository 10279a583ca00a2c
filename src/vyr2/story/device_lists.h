#pragma once

#include "common/row_list.h"

namespace VYR2 {

struct RecipeDataBase;

// The device's list of the tutorials seen so far.
class DeviceTutorialTab : public Component {
 public:
  RowList tutorials;

  void SetTutorialList();
};

// The device's list of recipes, and the ingredients of the one that was tapped.
class DeviceRecipeTab : public Component {
 public:
  RowList recipes, ingredients;
  Ref<Label> recipe_NameText;
  Ref<Image> recipe_ItemImage;

  void SetRecipeList();
  void SetRecipeInfo(const RecipeDataBase& recipe);

 private:
  void select(const RecipeDataBase* recipe, Ref<Button> button);

  Ref<Button> selected_;
};

}  // namespace VYR2
