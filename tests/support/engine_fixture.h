#pragma once

#include <gmock/gmock.h>

#include "platform/engine.h"
#include "platform/scene/scene.h"

// The bare engine, without the game.
class EngineTest : public testing::Test {
 protected:
  using Log = std::vector<std::string>;

  // Writes what it hears into the log, as "name:handler", and then runs the hook of that name, if any.
  class Probe : public Component {
   public:
    std::map<std::string, Action> hooks;

    void awake() override { hear("awake"); }
    void onEnable() override { hear("enable"); }
    void start() override { hear("start"); }
    void update() override { hear("update"); }
    void onDisable() override { hear("disable"); }
    void onDestroy() override { hear("destroy"); }
    void onSceneChange() override { hear("change"); }
    void onQuit() override { hear("quit"); }
    void onContactEnter(Object& other) override { hear("enter " + other.name); }
    void onContactStay(Object& other) override { hear("stay " + other.name); }
    void onContactExit(Object& other) override { hear("exit " + other.name); }

   private:
    void hear(const std::string& handler) {
      log.push_back(object().name + ":" + handler);
      runIfSet(hooks[handler]);
    }
  };

  static inline Log log;

  ~EngineTest() override { Engine::shutDown(); }

  static void load(const std::string& name, Action builder) {
    Scene::define(name, std::move(builder));
    Scene::load(name);
    Engine::step();
  }

  static void step(int count = 1) {
    while (count-- > 0) Engine::step();
  }

  // Empties the log, and gives its lines without those that hold `ignored`.
  static Log heard(std::string_view ignored = "\n") {
    std::erase_if(log, [&](const std::string& line) { return line.find(ignored) != line.npos; });
    return std::exchange(log, {});
  }

  static Action note(std::string line) {
    return [line] { log.push_back(line); };
  }
};
