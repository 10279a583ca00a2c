/*
 * Puts values into the widgets of the item windows. No list of items is kept, so a window must
 * call `show` again when its stock changes.
 */
#include "common/item_grid.h"

#include "platform/ui/button.h"
#include "platform/ui/slider.h"

namespace {

constexpr int heavyPercent = 80;

// Both episodes number battery packs 0 to 2 and energy stones 3 to 5, from large to small.
float iconSize(int id) {
  if (id == 1 || id == 4) return 40;
  if (id == 2 || id == 5) return 30;
  return 50;
}

}  // namespace

void ItemCell::show(const ItemStack& stack) {
  button->normalPicture = normalButtonImage;
  itemImage->picture = stack.icon;
  itemImage->object().size = Vec2{1, 1} * iconSize(stack.id);
  countText->text = stack.count;
}

void ItemCell::clear() {
  button->normalPicture = emptyButtonImage;
  itemImage->picture = {};
  countText->text.clear();
}

void ItemCell::setFocus(bool focused) { button->selected = focused; }

void ItemGrid::show(const std::vector<ItemStack>& stacks) const {
  // Stacks beyond the last cell are not shown: with 20 cells and 25 stacks, the last five are left
  // out.
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i < stacks.size()) {
      cells[i]->show(stacks[i]);
    } else {
      cells[i]->clear();
    }
  }
}

void ItemGrid::focus(int index) const {
  // `none` is -1 and equals no index, so it takes the mark off all cells.
  for (int i = 0; i < std::ssize(cells); ++i) cells[i]->setFocus(i == index);
}

void ItemGrid::onTap(const std::function<void(int)>& handler) const {
  for (int i = 0; i < std::ssize(cells); ++i) {
    // Each button keeps its own copy of the handler and its index, and a later call replaces them.
    cells[i]->button->onClick = [handler, i] { handler(i); };
  }
}

void WeightGauge::show(int weight, int limit) const {
  weightSlider->maxValue = static_cast<float>(limit);
  weightSlider->setValue(static_cast<float>(weight));
  // The percentage is rounded down: 80 of 99 counts as 80 and stays normal, 81 of 100 is heavy. A
  // limit of 0 skips the division.
  const bool heavy = limit > 0 && weight * 100 / limit > heavyPercent;
  weightSlider->fill->color = heavy ? weightFull : weightNormal;
  text->text = std::to_string(weight) + " / " + std::to_string(limit);
}

void ItemDetails::show(Picture icon, std::string name, std::string info, std::string text) const {
  itemImage->picture = icon;
  itemName->text = std::move(name);
  itemInfo->text = std::move(info);
  description->text = std::move(text);
  filled->setActive(true);
  empty->setActive(false);
}

void ItemDetails::clear() const {
  // `show` also turns the filled side on, so the two sides must be switched after it.
  show({}, "", "", "");
  filled->setActive(false);
  empty->setActive(true);
}

void AlertBox::show(std::string message) const {
  alertText->text = std::move(message);
  alert->setActive(true);
}
