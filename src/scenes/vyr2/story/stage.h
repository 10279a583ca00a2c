#pragma once

#include "platform/io/content.h"
#include "vyr2/story/event_manager.h"

namespace VYR2 {

class EventPoint;
class ScriptBook;

// Builds the props of a file under content/vyr2/story/stages/ and enters each in the interpreter's cast.
// docs/scripts.md lists what a prop may have.
class Stage {
 public:
  Stage(Ref<EventManager> manager, const ScriptBook& book) : manager_(manager), book_(book) {}

  // `props` maps names to props. They are put under `parent`, whose origin is on the ground.
  void addProps(Object& parent, const std::vector<Content::Entry>& props);
  // `event` says which script it plays, and when.
  Ref<EventPoint> addEventPoint(Object& object, const Content& event);
  void cast(const std::string& name, Object& object);
  // A missing one is a fault of the place that names it.
  Object& member(const Content& name) const;

 private:
  Object& addProp(Object& parent, const std::string& name, const Content& prop);
  void addGun(Object& figure, const Content& gun);

  Ref<EventManager> manager_;
  const ScriptBook& book_;
};

}  // namespace VYR2
