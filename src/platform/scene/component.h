#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

class Object;

// A behaviour attached to an object. docs/engine.md says when each handler runs.
class Component : public Referable {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }

  // Starts and frame handlers run by rising order, then in order of creation.
  int order = 0;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, awake, and on an object that is active with all its ancestors.
  bool running() const { return running_; }
  // Takes the component off its object at the end of the step.
  void remove();

  // A delayed call. It runs on while the object is inactive; `name` is for `cancelCalls`.
  void after(float seconds, Action action, std::string name = {});
  // A delayed call of a method made known with `expose`.
  void invoke(const std::string& name, float seconds);
  // Drops the pending calls of that name, or all of them.
  void cancelCalls(std::string_view name = {});
  bool callPending(std::string_view name) const;

  // Runs the routine to its first wait.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutines();

  // Makes a method callable by name, for clip events and scripts. Do it in the constructor.
  void expose(std::string name, Action method);
  bool exposes(std::string_view name) const;
  bool call(std::string_view name);

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update();
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onContactEnter(Object& /*other*/) {}
  virtual void onContactStay(Object& /*other*/) {}
  virtual void onContactExit(Object& /*other*/) {}
  // The active scene is about to be replaced; only components that have started hear it.
  virtual void onSceneChange() {}
  virtual void onQuit() {}

 private:
  friend class Object;
  friend class Lifecycle;

  Object* object_ = nullptr;
  std::vector<std::pair<std::string, Action>> methods_;
  uint64_t serial_ = 0;
  bool enabled_ = true;
  bool wired_ = false;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool removed_ = false;
  bool wantsFrames_ = true;
  bool listed_ = false;
  int64_t firstFrame_ = 0;
};
