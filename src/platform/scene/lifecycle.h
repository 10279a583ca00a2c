#pragma once

#include "platform/scene/object.h"

// Decides when components hear their handlers, and frees objects. For the engine's own use.
class Lifecycle {
 public:
  static std::vector<Object*>& roots();
  static Object& create(std::string name, Object* parent, Vec3 at);

  static void added(Component& component);
  static void build(const Action& builder);
  // Wakes the components that were added outside any builder.
  static void wakeAdded();
  static void refresh(Component& component);
  static void refreshActivity(Object& object);

  static void runStarts();
  static void runFrameHandlers();
  // Calls `handler` on each component of the object that has woken.
  static void tell(Object& object, void (Component::*handler)(Object&), Object& other);

  static void doom(Object& object);
  static void doom(Component& component);
  static void destroyDoomed();
  static void unloadScene();
  static void quit();
  static void freeEverything();

 private:
  using Components = std::vector<Ref<Component>>;

  static void wakeFrom(size_t first);
  static void sortByOrder(Components& components);
  static void spreadActivity(Object& object, Components& changed);
  static void collect(const Object& object, Components& into);
  static void disableForGood(const Components& components);
  static void tellDestroyed(const Components& components);
  static void free(Object* object);
};
