/*
 * Sets an object's active children one after another in a row or column, centred across it. One
 * pass adds up their lengths, which fitting and centring need, before a second places them.
 */
#include "platform/ui/canvas.h"

void Layout::arrange() {
  const bool row = kind == Kind::Row;
  const auto along = [&](Vec2 v) { return row ? v.x : v.y; };
  std::vector<Object*> items;
  float length = 2 * padding;
  for (Object* child : object().children()) {
    if (!child->activeSelf() || child->doomed()) continue;
    length += along(child->size) + (items.empty() ? 0 : spacing);
    items.push_back(child);
  }
  // Before rect() is read below, so that the box already has the fitted size.
  if (fit) (row ? object().size.x : object().size.y) = length;

  const Rect box = object().rect();
  float used = padding + (centred ? (along(box.size()) - length) / 2 : 0);
  for (Object* item : items) {
    const float middle = used + along(item->size) / 2;
    const Vec2 centre =
        row ? Vec2{box.x + middle, box.centre().y} : Vec2{box.centre().x, box.max().y - middle};
    // Taking off the item's own centre lets its pivot lie anywhere.
    item->localPosition = {centre - item->rect().centre(), item->localPosition.z};
    used += along(item->size) + spacing;
  }
}
