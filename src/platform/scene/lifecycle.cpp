/*
 * Takes components from being added, through waking and starting, to their frame updates. New ones
 * wait in `unwired` until the outermost builder ends or wakeAdded runs; refresh then compares the
 * state each should have with the one recorded, calls the handlers that are due, and lists it for
 * runStarts and runFrameHandlers.
 */
#include "platform/scene/lifecycle.h"

#include "platform/core/clock.h"

namespace {

std::vector<Ref<Component>> unwired, toStart, framed;
bool framedIsSorted = true;
int buildDepth = 0;
uint64_t lastSerial = 0;

}  // namespace

std::vector<Object*>& Lifecycle::roots() {
  static std::vector<Object*> objects;
  return objects;
}

Object& Lifecycle::create(std::string name, Object* parent, Vec3 at) {
  Object* object = new Object;
  object->name = std::move(name);
  object->localPosition = at;
  object->parent_ = parent;
  object->active_ = !parent || parent->active_;
  // siblings() follows parent_, which must be set by now.
  object->siblings().push_back(object);
  return *object;
}

void Lifecycle::added(Component& component) {
  component.serial_ = ++lastSerial;
  unwired.emplace_back(component);
}

void Lifecycle::build(const Action& builder) {
  // With 2 components already waiting and 3 added by the builder, wakeFrom(2) wakes the 3 and
  // leaves the 2. A nested build wakes nothing, as the outer one's range covers its components.
  const size_t first = unwired.size();
  ++buildDepth;
  try {
    builder();
  } catch (...) {
    // Without this, no later build would get back to depth zero and wake its components.
    --buildDepth;
    throw;
  }
  if (--buildDepth == 0) wakeFrom(first);
}

void Lifecycle::wakeAdded() {
  while (!unwired.empty()) wakeFrom(0);
}

void Lifecycle::wakeFrom(size_t first) {
  Components batch(unwired.begin() + static_cast<ptrdiff_t>(first), unwired.end());
  unwired.resize(first);
  sortByOrder(batch);
  for (const auto& component : batch) component->wired_ = true;
  for (const auto& component : batch) refresh(*component);
}

void Lifecycle::sortByOrder(Components& components) {
  // Reading the order of an empty handle is fatal, so those go first. Equal orders fall back to
  // the order of adding.
  std::erase_if(components, [](const Ref<Component>& component) { return !component; });
  std::ranges::sort(components, {}, [](const Ref<Component>& c) { return std::pair(c->order, c->serial_); });
}

// A handler may switch its own object again, so the state is read anew after each.
void Lifecycle::refresh(Component& c) {
  const auto present = [&] { return c.wired_ && !c.removed_ && c.object_->active_; };
  if (present() && !std::exchange(c.awake_, true)) c.awake();
  const bool shouldRun = present() && c.enabled_;
  // Recorded before the handler runs, so a nested refresh sees the new state and does not repeat
  // the call.
  if (std::exchange(c.running_, shouldRun) == shouldRun) return;
  if (!shouldRun) return c.onDisable();

  // A component enabled in step 10 gets its first update in step 11 at the earliest.
  c.firstFrame_ = Time::step() + 1;
  if (!c.started_) toStart.emplace_back(c);
  if (c.wantsFrames_ && !std::exchange(c.listed_, true)) {
    framed.emplace_back(c);
    framedIsSorted = false;
  }
  c.onEnable();
}

void Lifecycle::spreadActivity(Object& object, Components& changed) {
  const bool active = object.activeSelf_ && (!object.parent_ || object.parent_->active_);
  // An unchanged object leaves its descendants unchanged too, so the walk stops here.
  if (std::exchange(object.active_, active) == active) return;
  for (const auto& component : object.components_) changed.emplace_back(*component);
  for (Object* child : object.children_) spreadActivity(*child, changed);
}

void Lifecycle::refreshActivity(Object& object) {
  Components changed;
  spreadActivity(object, changed);
  // Handlers run after the whole subtree has its new flags, so none sees it half switched.
  for (const auto& component : changed) refresh(*component);
}

void Lifecycle::runStarts() {
  for (wakeAdded(); !toStart.empty();) {
    Components batch = std::exchange(toStart, {});
    sortByOrder(batch);
    for (const auto& component : batch) {
      // One that is not running is dropped here; its next enabling lists it again, since started_
      // is still false.
      if (component->running_ && !std::exchange(component->started_, true)) component->start();
      wakeAdded();
    }
  }
}

void Lifecycle::runFrameHandlers() {
  std::erase_if(framed, [](const Ref<Component>& ref) {
    Component* c = ref.get();
    // listed_ follows membership of the list, so that refresh can add the component again later.
    return !c || !(c->listed_ = c->running_ && c->wantsFrames_);
  });
  if (!std::exchange(framedIsSorted, true)) sortByOrder(framed);
  const int64_t now = Time::step();
  // Updates may append to `framed`: the fixed count leaves newcomers for the next pass, and an
  // index survives reallocation.
  for (size_t i = 0, count = framed.size(); i < count; ++i) {
    Component& c = *framed[i];
    if (c.running_ && c.started_ && c.firstFrame_ <= now) c.update();
    if (!unwired.empty()) wakeAdded();
  }
}

void Lifecycle::tell(Object& object, void (Component::*handler)(Object&), Object& other) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    if (Component& c = *object.components_[i]; c.awake_) (c.*handler)(other);
  }
}
