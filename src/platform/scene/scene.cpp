/*
 * Registers scene builders and templates, and searches the tree of objects. A scene change has two
 * stages: load notes the name, and changeIfAsked later unloads the old scene and runs the new
 * builder. Scenes and templates both build through Lifecycle, so their components wake together
 * after the builder.
 */
#include "platform/scene/scene.h"

#include <map>

#include "platform/core/host.h"
#include "platform/io/text.h"
#include "platform/scene/lifecycle.h"

namespace {

std::map<std::string, Action, std::less<>> builders;
std::map<std::string, Template> templates;
std::string current;
std::optional<std::string> asked;

template <class Matches>
Object* search(const std::vector<Object*>& objects, const Matches& matches) {
  for (Object* object : objects) {
    // The walk comes down from the roots through active objects only, so the object's own switch
    // is enough to test. An inactive one hides its whole subtree.
    if (!object->activeSelf()) continue;
    if (matches(*object)) return object;
    if (Object* found = search(object->children(), matches)) return found;
  }
  return nullptr;
}

}  // namespace

void Scene::define(std::string name, Action builder) { builders[std::move(name)] = std::move(builder); }
bool Scene::exists(std::string_view name) { return builders.contains(name); }

std::vector<std::string> Scene::definedNames() {
  std::vector<std::string> names;
  for (const auto& entry : builders) names.push_back(entry.first);
  return names;
}

void Scene::load(std::string name) {
  // Checked at the request, so that the lookup in changeIfAsked finds a real builder instead of
  // inserting an empty one.
  if (!exists(name)) throw FatalError("there is no scene \"" + name + "\"");
  asked = std::move(name);
}

const std::string& Scene::name() { return current; }

void Scene::changeIfAsked() {
  if (!asked) return;
  // The request is taken out first: a load asked for by a handler or the builder stays for the
  // next call.
  const std::string next = *std::exchange(asked, std::nullopt);
  Lifecycle::unloadScene();
  // Set after unloading, so the handlers of the old scene still read its name.
  current = next;
  build(builders[current]);
}

Object& Scene::create(std::string name, Vec3 at) { return Lifecycle::create(std::move(name), nullptr, at); }
const std::vector<Object*>& Scene::roots() { return Lifecycle::roots(); }
void Scene::build(const Action& builder) { Lifecycle::build(builder); }

Ref<Object> Scene::findIf(const std::function<bool(Object&)>& matches) { return search(roots(), matches); }

Ref<Object> Scene::find(std::string_view name) {
  return search(roots(), [&](const Object& object) { return object.name == name; });
}

Ref<Object> Scene::findByTag(std::string_view tag) {
  return search(roots(), [&](const Object& object) { return object.tag == tag; });
}

std::vector<Ref<Object>> Scene::findAllByTag(std::string_view tag) {
  std::vector<Ref<Object>> all;
  search(roots(), [&](Object& object) {
    if (object.tag == tag) all.emplace_back(object);
    // Never accepting a match drives the search through all active objects.
    return false;
  });
  return all;
}

Object& Template::instantiate(Vec3 position, Object* parent) const {
  if (!builder) throw FatalError("internal error: the template \"" + name + "\" is empty");
  Object& copy = Lifecycle::create(name + "(Clone)", parent, {});
  // create takes a local position, and this one is in world space. It is set before the builder
  // runs, which can therefore rely on it.
  copy.setPosition(position);
  // Inside another builder, the copy wakes only when the outermost one ends.
  Scene::build([&] { builder(copy); });
  return copy;
}

Object& Template::instantiateUnder(Object& parent) const { return instantiate(parent.position(), &parent); }

void Template::publish(std::string_view path) const { templates[lowerCase(path)] = *this; }

Template Template::load(std::string_view path) {
  // Looking up with find adds no entry for an unknown path.
  const auto found = templates.find(lowerCase(path));
  return found == templates.end() ? Template{} : found->second;
}
