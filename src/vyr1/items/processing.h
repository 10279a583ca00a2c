#pragma once

#include "vyr1/items/item_display.h"

class Content;

namespace VYR1 {

class kakou;

struct Recipe {
  ItemId id = ItemId::Fiber;  // the product
  ItemId sozaiID = ItemId::StarLeaf;
  int use = 0;  // pieces of the material for one product

  static std::vector<Recipe> all();
  static Recipe fromContent(const Content& row);
};

// A recipe's button.
class kakouitem : public Component {
 public:
  Recipe recipe;
  Ref<kakou> panel;

  void push();
};

// The processing panel. Create takes the materials in memory only; answering its popup adds the products
// and saves both changes together.
class kakou : public Component {
 public:
  std::vector<Ref<Button>> recipeButtons;
  ItemDetails product;
  // The material's picture and name, "have / need" and the shortage label.
  Ref<Image> gazou2;
  Ref<Label> materialName, t5;
  Ref<Object> t6;
  Ref<Object> arrows;
  CountField inp;
  Ref<Object> effect;
  // Keeps taps from the scene from Create until the answer.
  Ref<Object> guard;
  Ref<Object> popupWindow;
  Ref<Image> itemImage;
  Ref<Label> itemName, itemNum, itemDis;
  Ref<Button> addBagButton;

  void choose(const Recipe& chosen, const Object& button);
  void plus();
  void minus();
  void max();
  void KAKOU();
  void addBag();
  void addChest() { deliver(0); }
  void refresh();

 private:
  int materialHeld() const { return itemlist::of(recipe.sozaiID).have(); }
  bool canMake() const;
  void set();
  void setCount(int count);
  void prepareResult();
  void deliver(int toBag);
  void checkGoalList() const;

  Recipe recipe;      // `use` is 0 until one is chosen
  int createnum = 0;  // made, and not yet put anywhere
  int addbagnum = 0;  // how many of them the bag can take
};

}  // namespace VYR1
