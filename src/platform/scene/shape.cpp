/*
 * Finds the enabled shapes whose boxes overlap and turns the differences between steps into enter,
 * stay and exit calls. Enabling and disabling a shape maintains `entries`; each step builds a new
 * list of pairs from it and compares that with the last one. Pairs are matched by ids, and both
 * lists must be sorted by them.
 */
#include "platform/scene/shape.h"

#include "platform/scene/lifecycle.h"

namespace {

struct Entry {
  Ref<Shape> shape;
  uint64_t id;  // new at each enabling, so the order of reports never depends on addresses
  Rect box;
};

struct Contact {
  std::pair<uint64_t, uint64_t> ids;
  Ref<Shape> a, b;
  // `entered` means that the enter call was begun, so an exit is owed; `over` means that the
  // contact has ended and gets no further enter or stay.
  bool entered = false;
  bool over = false;
};

std::vector<Entry> entries;     // nearly sorted by left edge from one step to the next
std::vector<Contact> touching;  // sorted by ids
uint64_t lastId = 0;

void tellBoth(const Contact& contact, void (Component::*handler)(Object&)) {
  if (!contact.a || !contact.b) return;
  Object &a = contact.a->object(), &b = contact.b->object();
  Lifecycle::tell(a, handler, b);
  // The first object's handlers may have ended the contact, and the exit must be the last word.
  if (!contact.over || handler == &Component::onContactExit) Lifecycle::tell(b, handler, a);
}

void finish(Contact& contact) {
  // Marked before the handlers run, so one that disables either shape cannot cause a second exit.
  if (!std::exchange(contact.over, true) && contact.entered) tellBoth(contact, &Component::onContactExit);
}

void sortEntries() {
  std::erase_if(entries, [](const Entry& entry) { return !entry.shape; });
  for (Entry& entry : entries) entry.box = entry.shape->bounds();
  // NaN has no place in an ordering, so such boxes count as infinitely far right.
  const auto left = [](const Entry& entry) { return std::isnan(entry.box.x) ? INFINITY : entry.box.x; };
  if (!std::ranges::is_sorted(entries, {}, left)) std::ranges::sort(entries, {}, left);
}

std::vector<Contact> findOverlaps() {
  sortEntries();
  std::vector<Contact> found;
  found.reserve(touching.size());
  for (auto a = entries.begin(); a != entries.end(); ++a) {
    // Boxes are sorted by left edge, so the first one past a's right edge ends the scan. If a
    // spans 0 to 10, a box starting at 4 is tested, and one at 12 stops the loop.
    for (auto b = a + 1; b != entries.end() && b->box.x <= a->box.max().x; ++b) {
      if (!a->box.overlaps(b->box) || !a->shape->contacts || !b->shape->contacts) continue;
      if (&a->shape->object() == &b->shape->object()) continue;
      // With the smaller id first, a pair has the same key whichever box lies further left.
      const auto [first, second] = a->id < b->id ? std::pair(a, b) : std::pair(b, a);
      found.push_back({{first->id, second->id}, first->shape, second->shape});
    }
  }
  if (!std::ranges::is_sorted(found, {}, &Contact::ids)) std::ranges::sort(found, {}, &Contact::ids);
  return found;
}

}  // namespace

Rect Shape::bounds() const { return object().toWorld()(Rect::around(offset, size)); }

Vec2 Shape::coordinatesOf(Vec2 world) const {
  const Rect box = bounds();
  // In a box from 2 to 6, x = 3 gives 0.25. Points outside fall below 0 or above 1, and the box
  // needs a nonzero width and height.
  return {(world.x - box.x) / box.w, (world.y - box.y) / box.h};
}

void Shape::onEnable() {
  id_ = ++lastId;
  entries.push_back({this, id_, {}});
}

void Shape::onDisable() {
  const uint64_t id = std::exchange(id_, 0);
  std::erase_if(entries, [&](const Entry& entry) { return entry.id == id; });
  for (Contact& contact : touching) {
    // Ended contacts stay in the list, because this may run inside a loop over it.
    if (contact.ids.first == id || contact.ids.second == id) finish(contact);
  }
}

std::vector<Ref<Shape>> Contacts::shapesAt(Vec2 world) {
  std::vector<const Entry*> hits;
  for (const Entry& entry : entries) {
    // Bounds are worked out anew, as the stored box dates from the last step.
    if (entry.shape && entry.shape->bounds().contains(world)) hits.push_back(&entry);
  }
  std::ranges::sort(hits, {}, [](const Entry* entry) {
    // false sorts before true, so tappable shapes come first, then smaller z, then the earlier
    // enabled.
    return std::tuple(!entry->shape->tappable, entry->shape->object().position().z, entry->id);
  });
  std::vector<Ref<Shape>> shapes;
  for (const Entry* entry : hits) shapes.push_back(entry->shape);
  return shapes;
}

void Contacts::step() {
  std::vector<Contact> before = std::exchange(touching, findOverlaps());
  auto now = touching.begin();
  // Walks both sorted lists together, leaving in `before` the pairs that ended. From (1,2), (1,4)
  // to (1,2), (2,3), only (1,4) remains and gets its exit.
  std::erase_if(before, [&](const Contact& old) {
    while (now != touching.end() && now->ids < old.ids) ++now;
    const bool goesOn = now != touching.end() && now->ids == old.ids;
    if (goesOn) now->entered = true;
    return goesOn;
  });
  for (Contact& contact : before) finish(contact);
  for (Contact& contact : touching) {
    // An earlier handler in this loop may have disabled one of the shapes.
    if (contact.over) continue;
    tellBoth(contact,
             std::exchange(contact.entered, true) ? &Component::onContactStay : &Component::onContactEnter);
  }
}

// No exits are reported, and shapes that still overlap at the next step enter anew.
void Contacts::forget() { touching.clear(); }
