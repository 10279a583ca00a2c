/*
 * Pins down when components hear of events over an object's life. Probes write object:event lines
 * to a log and can run a hook on an event; load builds a scene and step advances the engine.
 * heard() returns the lines gathered since it was last called, so a call whose result is ignored
 * discards earlier lines. Given a word, it leaves out the lines with that word.
 */
#include "platform/core/host.h"
#include "platform/motion/tween.h"
#include "platform/scene/shape.h"
#include "support/engine_fixture.h"

class Life : public EngineTest {};

TEST_F(Life, WakesAfterTheBuilderAndRunsInDeclaredOrder) {
  load("one", [] {
    Scene::create("a").add<Probe>();
    Scene::create("early").add<Probe>()->order = -1;
    Object& hidden = Scene::create("hidden");
    hidden.add<Probe>();
    hidden.setActive(false);
    log.push_back("built");
  });
  // The hidden object was switched off before the builder returned, so it does not wake. Waking
  // and enabling go object by object, whereas both starts below come before the first update.
  EXPECT_EQ(heard(), (Log{"built", "early:awake", "early:enable", "a:awake", "a:enable"}));
  step();
  EXPECT_EQ(heard(), (Log{"early:start", "a:start", "early:update", "a:update"}));
  EXPECT_FALSE(Scene::find("hidden"));
}

TEST_F(Life, SwitchingReachesDescendantsOnceAndDefersTheFirstFrame) {
  Ref<Object> parent;
  Ref<Probe> switcher;
  load("one", [&] {
    switcher = Scene::create("switcher").add<Probe>();
    parent = Scene::create("parent");
    parent->addChild("child").add<Probe>();
    parent->setActive(false);
  });
  switcher->hooks["update"] = [&] { parent->setActive(true); };
  step();
  EXPECT_EQ(heard("switcher"), (Log{"child:awake", "child:enable"}));
  step();
  EXPECT_EQ(heard("switcher"), (Log{"child:start", "child:update"}));
  parent->setActive(false);
  step(2);
  // The disable is immediate. The first of the two steps enables the child again through the
  // switcher's hook, and the second updates it; awake and start are not repeated.
  EXPECT_EQ(heard("switcher"), (Log{"child:disable", "child:enable", "child:update"}));
}

TEST_F(Life, AStepRunsItsPhasesInOrder) {
  load("one", [] {
    Scene::create("b").add<Shape>();
    Object& a = Scene::create("a");
    a.add<Shape>();
    const Ref<Probe> probe = a.add<Probe>();
    probe->hooks["start"] = [=] {
      // Destruction waits for the end of the step: the object still gets its contact and update,
      // and the call and tween created after destroy() still run.
      probe->object().destroy();
      Tween(probe->object()).then(note("tween"));
      probe->after(0, note("call"));
    };
  });
  heard();
  step();
  EXPECT_EQ(heard(),
            (Log{"a:start", "a:enter b", "a:update", "call", "tween", "a:exit b", "a:disable", "a:destroy"}));
}

TEST_F(Life, ALoadDisablesAllBeforeFreeingAndSparesWhatIsKept) {
  Ref<Object> first;
  Scene::define("two", [] { Scene::create("new").add<Probe>(); });
  load("one", [&] {
    first = Scene::create("a");
    first->add<Probe>()->hooks["update"] = [] { Scene::load("two"); };
    first->add<Shape>();
    Object& second = Scene::create("b");
    second.add<Shape>();
    // Object a is already disabled here but must still exist, since freeing begins after both
    // objects have heard the change.
    second.add<Probe>()->hooks["change"] = [&] { EXPECT_TRUE(first); };
    Object& kept = Scene::create("kept");
    kept.keepAcrossLoads();
  });
  heard();
  step();
  const Log lines = heard();
  EXPECT_EQ(Log(std::ranges::find(lines, "b:update"), lines.end()),
            (Log{"b:update", "a:disable", "b:disable", "a:change", "b:change", "a:destroy", "b:destroy",
                 "new:awake", "new:enable"}));
  EXPECT_FALSE(first);
  EXPECT_THROW(first->destroy(), FatalError);
  EXPECT_TRUE(Scene::find("kept"));
}

class ViolentHandler : public EngineTest, public testing::WithParamInterface<const char*> {};

// What is checked here is mostly the sanitizers' silence.
TEST_P(ViolentHandler, MayDestroyItsObjectSpawnAndLoadAScene) {
  Scene::define("two", [] {});
  Ref<Object> victim;
  load("one", [&] {
    Scene::create("b").add<Shape>();
    victim = Scene::create("parent").addChild("a");
    victim->add<Shape>();
    victim->add<Probe>()->hooks[GetParam()] = [&] {
      victim->parent()->destroy();
      victim->destroy();
      Template{"spawn", [](Object& copy) { copy.add<Shape>(); }}.instantiateUnder(*victim);
      Scene::load("two");
    };
  });
  step(3);
  // Events such as disable and destroy may not have occurred yet; these calls bring them about.
  // The handler may also have removed the victim already, hence the checks.
  if (victim) victim->setActive(false);
  if (victim) victim->destroy();
  step(2);
  EXPECT_FALSE(victim);
  EXPECT_EQ(Scene::name(), "two");
  EXPECT_EQ(std::ranges::count(log, "a:destroy"), 1);
}

INSTANTIATE_TEST_SUITE_P(Life, ViolentHandler,
                         testing::Values("awake", "enable", "start", "update", "enter b", "stay b", "exit b",
                                         "disable", "destroy"));

TEST_F(Life, QuitHandlersSeeTheWholeScene) {
  load("one", [] { Scene::create("a").add<Probe>()->hooks["quit"] = [] { EXPECT_TRUE(Scene::find("a")); }; });
  step();
  heard();
  Engine::quit();
  EXPECT_EQ(heard(), (Log{"a:quit", "a:disable"}));
}

TEST_F(Life, CopiesAreNamedPlacedAndAwakeAtOnce) {
  Template{"pin", [](Object& copy) { copy.add<Probe>(); }}.publish("Prefab/Pin");
  Object& parent = Scene::create("parent", {10, 0});
  parent.turned = true;
  Object& copy = Template::load("prefab/pin").instantiate({7, 1}, &parent);
  EXPECT_EQ(heard(), (Log{"pin(Clone):awake", "pin(Clone):enable"}));
  // The position given is in the world. The turned parent at x 10 mirrors its children, so 7
  // becomes 10 - 7 = 3 locally. Unturned, the same 3 lies at 10 + 3 = 13, which leaving the parent
  // keeps.
  EXPECT_EQ(copy.localPosition, Vec3(3, 1));
  parent.turned = false;
  copy.setParent(nullptr);
  EXPECT_EQ(copy.position(), Vec3(13, 1));
}

TEST_F(Life, ContactsEndBeforeOthersBeginAndAtOnceWhenAShapeGoes) {
  Ref<Object> walker, right;
  load("one", [&] {
    right = Scene::create("right", {5, 0});
    right->add<Shape>();
    Scene::create("left").add<Shape>();
    walker = Scene::create("w");
    walker->add<Shape>();
    walker->add<Probe>();
  });
  step(2);
  EXPECT_EQ(heard("update").back(), "w:stay left");
  walker->setX(5);
  step();
  EXPECT_EQ(heard("update"), (Log{"w:exit left", "w:enter right"}));
  // Switching the shape off reports the exit without a step, and the next step must not report it
  // again.
  right->setActive(false);
  EXPECT_EQ(heard(), Log{"w:exit right"});
  step();
  EXPECT_EQ(heard("update"), Log{});
}
