/*
 * Checks what runs over time on an object: routines, delayed calls, tweens, clips and particles.
 * The fixture gives each test a fresh object and a component to own its routines and calls. Tests
 * advance by whole steps, and the expected values fit sixty steps a second, so 0.1 s is six steps.
 */
#include "platform/motion/animator.h"
#include "platform/motion/particles.h"
#include "platform/motion/tween.h"
#include "platform/scene/shape.h"
#include "support/engine_fixture.h"

class Motion : public EngineTest {
 protected:
  static Routine tick(int* count) {
    // Counts before its first wait, so starting the routine already makes the count 1.
    for (;; co_await Delay{0.01f}) ++*count;
  }

  Object& object = Scene::create("a");
  Ref<Component> owner = object.add<Component>();
};

TEST_F(Motion, ARoutineSleepsWhileInactiveButCallsAndTweensRunOn) {
  int ticks = 0;
  owner->startRoutine(tick(&ticks));
  EXPECT_EQ(ticks, 1);
  step(2);
  EXPECT_EQ(ticks, 3);

  owner->after(0.1f, note("call"));
  Tween(object).wait(0.1f).then(note("tween"));
  object.setActive(false);
  step(5);
  EXPECT_EQ(heard(), Log{});
  step();
  EXPECT_EQ(heard(), (Log{"call", "tween"}));
  EXPECT_EQ(ticks, 3);
  object.setActive(true);
  step();
  EXPECT_EQ(ticks, 4);
}

TEST_F(Motion, AllThatIsPendingDiesWithItsOwnerOrWhenStopped) {
  int ticks = 0;
  owner->after(0, note("cancelled"), "late");
  owner->cancelCalls("late");
  owner->startRoutine(tick(&ticks)).stop();
  Tween(object).then(note("stopped")).stop();
  step();
  owner->after(0.05f, note("call"));
  Tween(object).wait(0.05f).then(note("tween"));
  owner->startRoutine(tick(&ticks));
  object.destroy();
  step(10);
  EXPECT_EQ(heard(), Log{});
  // The stopped routine counted once, and the second once as it started. Destruction waits for the
  // end of the step, so the second counts once more, making 3.
  EXPECT_EQ(ticks, 3);
}

TEST_F(Motion, ASequenceJoinsEasesAndTakesItsStartLate) {
  Tween(object)
      .moveLocalX(object, 8, 1)
      .join()
      .fade(object, 0, 0.5f)
      .moveLocalX(object, 0, 1)
      .ease(Ease::Linear);
  step(30);
  EXPECT_FLOAT_EQ(object.localPosition.x, 6);
  EXPECT_EQ(object.tint.a, 0);
  // By step 75 the second move is a quarter done, and from 8 towards 0 that is 6. It reads its
  // start when it begins; x was still 0 when the sequence was built.
  step(45);
  EXPECT_FLOAT_EQ(object.localPosition.x, 6);
}

TEST_F(Motion, AYoyoGoesBackTheWayItCame) {
  Tween(object).moveLocalX(object, 6, 0.1f).ease(Ease::Linear).loop(Loop::Yoyo);
  // Six steps lead out to 6 and two back to 4; five more reach 0 at step 12 and set out again to
  // 1.
  step(8);
  EXPECT_FLOAT_EQ(object.localPosition.x, 4);
  step(5);
  EXPECT_FLOAT_EQ(object.localPosition.x, 1);
}

TEST_F(Motion, AClipCallsItsEventOnceALoopAndRestartsWithItsObject) {
  int blows = 0;
  owner->expose("Attack", [&] { ++blows; });
  const auto animator = object.add<Animator>("builds/walker");
  animator->setBool("no such parameter", true);
  animator->setBool("attack", true);
  step(35);
  EXPECT_EQ(animator->state(), "attack");
  EXPECT_EQ(blows, 0);
  step(145);
  EXPECT_EQ(blows, 2);
  EXPECT_FLOAT_EQ(animator->normalisedTime(), 2);
  object.setActive(false);
  object.setActive(true);
  step();
  EXPECT_EQ(animator->state(), "idle");
}

TEST_F(Motion, EachParticleIsReportedOnceAsItEntersAShape) {
  int entered = 0;
  const auto particles = object.add<Particles>(
      ParticleSettings{.rate = 0, .burst = 4, .velocityMin = {3, 0}, .velocityMax = {3, 0}});
  particles->watch(Scene::create("target", {2, 0}).add<Shape>());
  particles->onEnter = [&](Shape&, int count) { entered += count; };
  step(20);
  EXPECT_EQ(entered, 0);
  step(60);
  EXPECT_EQ(entered, 4);
  EXPECT_EQ(particles->count(), 0);
}
