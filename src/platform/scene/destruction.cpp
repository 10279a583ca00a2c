/*
 * Tears components down in a fixed order: a whole batch is disabled, then told onDestroy, then
 * freed, so its handlers still find the rest of the batch alive. Dooming only queues;
 * destroyDoomed does the work later, and unloadScene applies the same order to the roots that are
 * not kept.
 */
#include "platform/scene/lifecycle.h"
#include "platform/scene/shape.h"

namespace {

std::vector<Ref<Object>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;

}  // namespace

void Lifecycle::doom(Object& object) {
  if (!std::exchange(object.doomed_, true)) doomedObjects.emplace_back(object);
}

void Lifecycle::doom(Component& component) { doomedComponents.emplace_back(component); }

void Lifecycle::collect(const Object& object, Components& into) {
  for (const auto& component : object.components_) into.emplace_back(*component);
  for (const Object* child : object.children_) collect(*child, into);
}

void Lifecycle::disableForGood(const Components& components) {
  // All are marked before any handler runs. As refresh reads removed_, an onDisable cannot switch
  // another member of the batch back on.
  for (const auto& component : components) component->removed_ = true;
  for (const auto& component : components) refresh(*component);
}

void Lifecycle::tellDestroyed(const Components& components) {
  for (const auto& component : components) {
    if (std::exchange(component->awake_, false)) component->onDestroy();
  }
}

void Lifecycle::free(Object* object) {
  while (!object->children_.empty()) free(object->children_.back());
  auto& siblings = object->siblings();
  // The search starts at the back, where a child freed by its parent lies. A reverse iterator's
  // base is one past its element: in {A, B, C}, a match on B needs next() for base() to point at
  // B, not C.
  siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), object)).base());
  delete object;
}

void Lifecycle::destroyDoomed() {
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    // What handlers doom from here on lands in the emptied lists and gets another turn of the
    // loop.
    const auto objects = std::exchange(doomedObjects, {});
    Components components = std::exchange(doomedComponents, {});
    std::erase(components, nullptr);
    for (const auto& object : objects) {
      if (object) collect(*object, components);
    }
    disableForGood(components);
    tellDestroyed(components);
    for (const auto& object : objects) {
      // Freeing a doomed parent also frees its doomed child, whose handle then reads empty.
      if (object) free(object.get());
    }
    for (const auto& component : components) {
      if (Component* c = component.get()) {
        std::erase_if(c->object_->components_, [c](const auto& owned) { return owned.get() == c; });
      }
    }
  }
}

void Lifecycle::unloadScene() {
  // With the contacts cleared first, disabling the shapes reports no exits.
  Contacts::forget();
  Components leaving, all;
  for (const Object* root : roots()) {
    collect(*root, all);
    if (!root->kept_) collect(*root, leaving);
  }
  disableForGood(leaving);
  sortByOrder(all);
  for (const auto& component : all) {
    if (component->started_) component->onSceneChange();
  }
  tellDestroyed(leaving);
  // Counts down because free takes the entry out of roots() and shifts those after it.
  for (size_t i = roots().size(); i-- > 0;) {
    if (!roots()[i]->kept_) free(roots()[i]);
  }
}

void Lifecycle::quit() {
  Components all;
  for (const Object* root : roots()) collect(*root, all);
  sortByOrder(all);
  for (const auto& component : all) {
    if (component->started_) component->onQuit();
  }
  // A page that saves when it is hidden must do so now.
  Contacts::forget();
  disableForGood(all);
}

void Lifecycle::freeEverything() {
  Contacts::forget();
  while (!roots().empty()) free(roots().back());
}
