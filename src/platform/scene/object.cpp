/*
 * Implements the tree of objects. World places are worked out from the parent links at each call,
 * with nothing cached. An object stands in one sibling list, its parent's children or the roots,
 * and siblings() picks it by parent_. Changes of activity and requests to destroy are passed on to
 * Lifecycle.
 */
#include "platform/scene/object.h"

#include "platform/core/host.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scheduler.h"

Affine Object::toParent() const {
  Affine map{localScale.x, 0, 0, localScale.y, localPosition.xy()};
  if (localRotation != 0) {
    const float sin = std::sin(localRotation * pi / 180), cos = std::cos(localRotation * pi / 180);
    map = {cos * map.a, sin * map.a, -sin * map.d, cos * map.d, map.offset};
  }
  if (turned) {
    // a and c produce the x of the result, so this mirrors after scaling and rotating, and leaves
    // the offset alone: without rotation, (1, 0) goes to (-1, 0) plus the offset.
    map.a = -map.a;
    map.c = -map.c;
  }
  return map;
}

Affine Object::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

Vec3 Object::position() const {
  Vec3 at = localPosition;
  for (const Object* above = parent_; above; above = above->parent_) {
    // Only x and y pass through the parent's map. Depths simply add up: 2 under a parent at 3
    // gives 5.
    at = {above->toParent()(at.xy()), at.z + above->localPosition.z};
  }
  return at;
}

void Object::setPosition(Vec3 world) {
  // Needs an invertible parent map, so no ancestor may have a zero scale.
  if (parent_) world = {parent_->toWorld().inverse()(world.xy()), world.z - parent_->position().z};
  localPosition = world;
}

void Object::setX(float worldX) {
  const Vec3 at = position();
  // Under a rotated parent, a change of world x alone can alter both local x and local y.
  setPosition({worldX, at.y, at.z});
}

void Object::setY(float worldY) {
  const Vec3 at = position();
  setPosition({at.x, worldY, at.z});
}

bool Object::turnedInWorld() const { return turned != (parent_ && parent_->turnedInWorld()); }

void Object::setActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) Lifecycle::refreshActivity(*this);
}

std::vector<Object*>& Object::siblings() const { return parent_ ? parent_->children_ : Lifecycle::roots(); }

void Object::setParent(Object* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  // isWithin also holds for the object itself. A cycle would make the walks up the parents
  // endless.
  if (parent && parent->isWithin(*this))
    throw FatalError("internal error: " + name + " would contain itself");
  // Read before the links change, as both values depend on the old ancestors.
  const Vec3 world = position();
  const bool wasTurned = turnedInWorld();
  std::erase(siblings(), this);
  parent_ = parent;
  siblings().push_back(this);
  if (keepWorldPosition) {
    // Place and turning are kept, but local scale and rotation are not adjusted, so the look may
    // change under the new parent.
    setPosition(world);
    setTurnedInWorld(wasTurned);
  }
  Lifecycle::refreshActivity(*this);
}

Object& Object::child(int index) const {
  if (index < 0 || index >= std::ssize(children_)) {
    throw FatalError("internal error: " + name + " has no child " + std::to_string(index));
  }
  return *children_[index];
}

Object& Object::addChild(std::string childName, Vec3 at) {
  return Lifecycle::create(std::move(childName), this, at);
}

Ref<Object> Object::findChild(std::string_view path) const {
  const size_t slash = path.find('/');
  // The queue makes the search breadth-first, which is what finds the nearest match.
  std::vector<Object*> queue = children_;
  for (size_t i = 0; i < queue.size(); ++i) {
    Object* next = queue[i];
    if (next->name == path.substr(0, slash)) {
      // The first match for a step is final: for "a/b", if the nearest "a" has no "b" below it, no
      // other "a" is tried.
      return slash == path.npos ? Ref<Object>(next) : next->findChild(path.substr(slash + 1));
    }
    queue.insert(queue.end(), next->children_.begin(), next->children_.end());
  }
  return {};
}

int Object::siblingIndex() const {
  return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void Object::setSiblingIndex(int index) {
  auto& all = siblings();
  std::erase(all, this);
  // The object is already out of the list here: among 3 siblings, index 9 is clamped to 2, the
  // last place.
  all.insert(all.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(all)), this);
}

bool Object::isWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Object::attach(Component* component) {
  component->object_ = this;
  components_.emplace_back(component);
  Lifecycle::added(*component);
}

bool Object::call(std::string_view method) {
  bool found = false;
  for (size_t i = 0; i < components_.size(); ++i) found |= components_[i]->call(method);
  return found;
}

void Object::destroy() { Lifecycle::doom(*this); }

void Object::destroyAfter(float seconds) {
  // The object owns the call, so the captured pointer is not used once the object is gone.
  Scheduler::schedule(*this, seconds, [this] { destroy(); });
}

void Object::destroyChildren() {
  // Dooming only queues, so children_ does not change during the loop.
  for (Object* child : children_) child->destroy();
}
