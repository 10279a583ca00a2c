#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

// What a clip adds to an object's look. It never moves the object itself or its shapes.
struct Pose {
  Vec2 offset;
  float rotation = 0;
  Vec2 scale{1, 1};
  Color color;
  float flash = 0;
  bool visible = true;
};

// A node of the scene. In the field a unit is 64 design pixels; under a canvas it is one. y points up.
class Object : public Referable {
 public:
  std::string name;
  std::string tag;

  Vec3 localPosition;
  Vec2 localScale{1, 1};
  float localRotation = 0;  // degrees, anticlockwise
  bool turned = false;      // 180° about the vertical axis: mirrors looks, children's places and shapes

  // Multiplies the colour of all that this object and its descendants draw; `tint.a` is the group alpha.
  Color tint;
  Pose pose;

  // A widget's box, and the point of it (0 to 1 from the lower left) that lies at the object's position.
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  Rect rect() const { return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y}; }

  Vec3 position() const;
  void setPosition(Vec3 world);
  float x() const { return position().x; }
  float y() const { return position().y; }
  void setX(float worldX);
  void setY(float worldY);
  void translate(Vec3 by) { setPosition(position() + by); }
  // Whether an odd number of it and its ancestors are turned.
  bool turnedInWorld() const;
  void setTurnedInWorld(bool turn) { turned ^= turn != turnedInWorld(); }
  Affine toParent() const;
  Affine toWorld() const;

  // Its own switch, and whether it and all its ancestors are switched on.
  bool activeSelf() const { return activeSelf_; }
  bool active() const { return active_; }
  void setActive(bool active);

  Object* parent() const { return parent_; }
  // Null makes it a root.
  void setParent(Object* parent, bool keepWorldPosition = true);
  const std::vector<Object*>& children() const { return children_; }
  Object& child(int index) const;
  Object& addChild(std::string childName, Vec3 at = {});
  // The nearest descendant of that name, active or not; "a/b" goes down by steps.
  Ref<Object> findChild(std::string_view path) const;
  // Under a canvas, later siblings are drawn on top. An index past the end means last.
  int siblingIndex() const;
  void setSiblingIndex(int index);
  bool isWithin(const Object& ancestor) const;

  // The component wakes once its builder is done; see docs/engine.md.
  template <class T, class... Arguments>
  Ref<T> add(Arguments&&... arguments) {
    T* component = new T(std::forward<Arguments>(arguments)...);
    attach(component);
    return component;
  }
  template <class T>
  Ref<T> get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  // Both look at the object itself first, and see inactive objects too.
  template <class T>
  Ref<T> getInChildren() const {
    Ref<T> found = get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->getInChildren<T>();
    return found;
  }
  template <class T>
  Ref<T> getInParents() const {
    Ref<T> found = get<T>();
    return found || !parent_ ? found : parent_->getInParents<T>();
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the exposed method on every component that has it; false if none has.
  bool call(std::string_view method);

  // The object lives, and handles to it hold, until the end of the step.
  void destroy();
  void destroyAfter(float seconds);
  void destroyChildren();
  bool doomed() const { return doomed_; }
  // For a root: scene loads leave it alone.
  void keepAcrossLoads() { kept_ = true; }

 private:
  friend class Lifecycle;

  Object() = default;
  void attach(Component* component);
  std::vector<Object*>& siblings() const;

  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool active_ = true;
  bool doomed_ = false;
  bool kept_ = false;
};
