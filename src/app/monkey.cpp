/*
 * Feeds random taps, holds and drags to the app for a given number of steps, with a random source
 * of its own.
 */
#include "app/harness.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/input/input.h"

void Harness::monkey(int steps) {
  // The run's number goes into the seed, so runs differ yet can be repeated: seed 1 gives 7920,
  // then 7921.
  RandomSource random(options_.seed * 7919 + ++monkeyRuns_);
  const int64_t end = Time::step() + steps;
  const auto left = [&](int wanted) {
    // Keeps one step back for the release: with 5 steps to go, `left(10)` is 4.
    return static_cast<int>(std::clamp<int64_t>(end - Time::step() - 1, 0, wanted));
  };
  const auto anywhere = [&] {
    return Vec2{random.range(0.f, Screen::width), random.range(0.f, Screen::height)};
  };

  while (left(1) > 0) {
    const auto controls = random.range(0, 2) == 0 ? look().controls : std::vector<VisibleControl>{};
    const Vec2 from =
        controls.empty() ? anywhere() : controls[random.range(0, static_cast<int>(controls.size()))].tapPoint;
    press(from);
    const int gesture = random.range(0, 10);
    if (gesture < 2) wait(left(random.range(10, 150)));
    if (gesture == 2) {
      const Vec2 to = anywhere();
      for (int i = 1, count = left(random.range(3, 30)); i <= count; ++i) {
        move(mix(from, to, static_cast<float>(i) / static_cast<float>(count)));
      }
    }
    release();
    wait(left(random.range(0, 20)));
  }
  wait(static_cast<int>(end - Time::step()));
}
