#pragma once

#include "platform/render/picture.h"
#include "platform/scene/object.h"

class Button;
class Image;
class Label;
class Slider;

// The parts that the item windows of both episodes are made of; scenes/kit/item_widgets.h builds them.

// What a cell shows.
struct ItemStack {
  int id = 0;  // the item's number; the small and medium grades get smaller icons
  Picture icon;
  std::string count;
};

class ItemCell : public Component {
 public:
  Ref<Button> button;
  Ref<Image> itemImage;
  Ref<Label> countText;
  Picture normalButtonImage, emptyButtonImage;

  void show(const ItemStack& stack);
  void clear();
  void setFocus(bool focused);
};

struct ItemGrid {
  static constexpr int none = -1;

  std::vector<Ref<ItemCell>> cells;

  // Fills the cells in order and empties the rest.
  void show(const std::vector<ItemStack>& stacks) const;
  // Marks one cell, or `none`.
  void focus(int index) const;
  // Hears the taps on all cells, empty ones too.
  void onTap(const std::function<void(int index)>& handler) const;
};

struct WeightGauge {
  Ref<Slider> weightSlider;
  Ref<Label> text;
  Color weightNormal, weightFull;

  void show(int weight, int limit) const;
};

struct ItemDetails {
  Ref<Image> itemImage;
  Ref<Label> itemName;
  Ref<Label> itemInfo;  // the line under the name
  Ref<Label> description;
  Ref<Object> filled, empty;  // what the pane shows with an item, and without one

  void show(Picture icon, std::string name, std::string info, std::string text) const;
  void clear() const;
};

// A message with one button.
struct AlertBox {
  Ref<Object> alert;
  Ref<Label> alertText;

  void show(std::string message) const;
  void hide() const { alert->setActive(false); }
};
