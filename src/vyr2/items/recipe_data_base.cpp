/*
 * Loads the recipes from the content file on the first call and hands out the same vector from
 * then on.
 */
#include "vyr2/items/recipe_data_base.h"

#include "platform/io/content.h"
#include "vyr2/items/item_manager.h"

namespace VYR2 {
namespace {

const ItemDataBase* itemNamedBy(const Content& value) {
  return &ItemManager::GetItemDataBase(value.key().as<ItemList>());
}

// The product is the key of the node and the ingredients are its children: key A over B: 2 and C:
// 1 means that one A takes two B and one C.
RecipeDataBase readRecipe(const Content& ingredients) {
  RecipeDataBase recipe{itemNamedBy(ingredients), {}};
  for (const auto& [name, count] : ingredients.entries()) {
    if (count.as<int>() < 1) count.fail("an ingredient's count must be 1 or more");
    recipe.needItemList.push_back({itemNamedBy(count), count.as<int>()});
  }
  if (recipe.needItemList.empty() || recipe.needItemList.size() > RecipeDataBase::maxIngredients) {
    ingredients.fail("a recipe needs one to four ingredients");
  }
  return recipe;
}

}  // namespace

// The rows hold pointers into ItemManager's data, so that data must stay in place.
const std::vector<RecipeDataBase>& allRecipes() {
  static const std::vector<RecipeDataBase> recipes = [] {
    const Content file = Content::load("content/vyr2/recipes.yaml");
    std::vector<RecipeDataBase> all;
    for (const auto& [product, ingredients] : file.entries()) all.push_back(readRecipe(ingredients));
    return all;
  }();
  return recipes;
}

}  // namespace VYR2
