#pragma once

#include "vyr2/items/item_data.h"

namespace VYR2 {

struct NeedItemDataBase {
  const ItemDataBase* itemDataBase = nullptr;
  int needCount = 0;  // for one product
};

struct RecipeDataBase {
  static constexpr size_t maxIngredients = 4;

  const ItemDataBase* itemDataBase = nullptr;  // the product
  std::vector<NeedItemDataBase> needItemList;

  const ItemDataBase& GetItemDataBase() const { return *itemDataBase; }
  const std::vector<NeedItemDataBase>& GetNeedItemList() const { return needItemList; }
};

// Those of content/vyr2/recipes.yaml, in its order.
const std::vector<RecipeDataBase>& allRecipes();

}  // namespace VYR2
