#pragma once

#include "platform/scene/object.h"

// The one active scene. It owns all objects.
namespace Scene {

void define(std::string name, Action builder);
bool exists(std::string_view name);
std::vector<std::string> definedNames();
// Takes effect at the end of the step; the last request wins. Loading the current scene rebuilds it.
void load(std::string name);
const std::string& name();

// A new root object.
Object& create(std::string name, Vec3 at = {});
const std::vector<Object*>& roots();

// The searches see active objects only.
Ref<Object> findIf(const std::function<bool(Object&)>& matches);
Ref<Object> find(std::string_view name);
Ref<Object> findByTag(std::string_view tag);
std::vector<Ref<Object>> findAllByTag(std::string_view tag);

// The component of that type on the object of that name; empty if either is missing.
template <class T>
Ref<T> find(std::string_view name) {
  const Ref<Object> object = find(name);
  return object ? object->get<T>() : Ref<T>();
}

template <class T>
Ref<T> find() {
  Ref<T> found;
  findIf([&](Object& object) { return static_cast<bool>(found = object.get<T>()); });
  return found;
}

template <class T>
std::vector<Ref<T>> findAll() {
  std::vector<Ref<T>> all;
  findIf([&](Object& object) {
    if (Ref<T> found = object.get<T>()) all.push_back(found);
    return false;
  });
  return all;
}

// For the end of a step: carries out the load that was asked for, if any.
void changeIfAsked();

// Runs `builder`, then wakes what it made. Scene builders and templates already run inside one.
void build(const Action& builder);

}  // namespace Scene

// A recipe for objects that are made while the game runs.
struct Template {
  std::string name;
  std::function<void(Object&)> builder;

  explicit operator bool() const { return static_cast<bool>(builder); }
  // A copy named `name` + "(Clone)" at a world position. It is awake on return, and starts next step.
  Object& instantiate(Vec3 position, Object* parent = nullptr) const;
  // The same, at the parent's own place.
  Object& instantiateUnder(Object& parent) const;

  // Resource paths ignore case. An unknown one gives an empty template.
  void publish(std::string_view path) const;
  static Template load(std::string_view path);
};
