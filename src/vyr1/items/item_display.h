#pragma once

#include "common/item_grid.h"
#include "vyr1/items/item_table.h"

// How the windows of episode 1 put an item record into the shared widgets.
namespace VYR1 {

// Of a need that can be met, and of one that cannot.
constexpr Color needColor(bool met) { return met ? Color{0.6f, 0.57f, 0.67f} : Color{1, 0, 0}; }

// A weapon or tool held once shows no count.
ItemStack stackOf(const itemdata& record, int count);
// "Weight 3"; empty for what weighs nothing.
std::string weightLine(const itemdata& record);
void showDetails(const ItemDetails& details, const itemdata& record);
// Shows the reason with the sound of a refusal.
void refuse(const AlertBox& alert, std::string reason);

// The count of a pending action. A count of 0 shows as an empty field, and nothing can be done with it.
class CountField {
 public:
  Ref<Label> label;

  int value() const { return value_; }
  void set(int value);

 private:
  int value_ = 0;
};

}  // namespace VYR1
