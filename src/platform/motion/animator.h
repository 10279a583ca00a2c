#pragma once

#include "platform/scene/object.h"

struct AnimationController;
struct AnimationClip;

// Plays a controller file of assets/clips/ on its object's descendants (docs/animation.md). Clips change
// only looks (`Object::pose`). Their events call methods by name on `eventTarget`, or on its own object.
// It restarts, with all parameters cleared, each time that its object is switched off.
class Animator : public Component {
 public:
  // `controller` is a path under assets/clips/ without the ending, such as "vyr2/player".
  explicit Animator(std::string_view controller);
  ~Animator() override;

  float speed = 1;
  Ref<Object> eventTarget;

  // Unknown parameters are ignored.
  void setBool(std::string_view name, bool value) { setInt(name, value); }
  void setTrigger(std::string_view name) { setInt(name, 1); }
  void resetTrigger(std::string_view name) { setInt(name, 0); }
  void setInt(std::string_view name, int value);
  bool getBool(std::string_view name) const { return getInt(name) != 0; }
  int getInt(std::string_view name) const;
  bool hasParameter(std::string_view name) const;

  const std::string& state() const;
  bool inState(std::string_view name) const { return state() == name; }
  float length() const;
  // 1 at the end of the first loop, 2 at the end of the second.
  float normalisedTime() const;
  // Jumps to a state, with no cross-fade.
  void play(std::string_view state, float normalisedTime = 0);
  // Runs once a step while in that state, or in any state if the name is empty.
  void addBehaviour(std::string state, std::function<void(Animator&)> behaviour);

  const AnimationController& controller() const { return controller_; }

  void onEnable() override;
  void onDisable() override;

  static void stepAll();
  // Brings all poses up to date; only drawing and hit tests need them.
  static void poseAll();

 private:
  struct Binding;

  void restart();
  void step();
  void takeTransition();
  void enter(const AnimationClip& clip);
  void fireEvents(double from, double to);
  void bindTargets();
  void pose();
  Pose poseOf(const Binding& binding, const AnimationClip& clip, float time) const;

  const AnimationController& controller_;
  std::vector<int> parameters_;
  std::vector<std::pair<std::string, std::function<void(Animator&)>>> behaviours_;
  std::vector<Binding> bindings_;
  const AnimationClip* clip_ = nullptr;
  const AnimationClip* previous_ = nullptr;
  bool bound_ = false, onCanvas_ = false;
  int steps_ = 0;
  double time_ = 0;
  float previousTime_ = 0, phase_ = 0;
};
