#include "platform/core/clock.h"
#include "platform/core/utf8.h"
#include "platform/input/input.h"
#include "platform/scene/shape.h"
#include "platform/ui/pointer.h"
#include "platform/ui/scroll_view.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "support/engine_fixture.h"

class Widgets : public EngineTest {
 protected:
  static constexpr Vec2 middle = Screen::size / 2;

  // Both events arrive between two steps, as those of a quick tap can.
  static void tap(Vec2 at) {
    InputFeed::mouseButton(0, true, at);
    InputFeed::mouseButton(0, false, at);
    step(2);
  }

  Object& canvas = ui::canvas("Canvas", 0);
};

TEST_F(Widgets, TheShortestTapIsHeldAStepAndReleasesBeforeItClicks) {
  const auto button = ui::button(canvas, "B", {}, note("click"));
  button->onDown = note("down");
  button->onHold = note("hold");
  button->onUp = note("up");
  tap(middle);
  EXPECT_EQ(heard(), (Log{"down", "hold", "up", "click"}));

  InputFeed::mouseButton(0, true, middle);
  InputFeed::mouseButton(0, false, {});
  step(2);
  EXPECT_EQ(heard(), (Log{"down", "hold", "up"}));
}

TEST_F(Widgets, OnlyTheFirstFingerIsThePointer) {
  InputFeed::finger(7, TouchPhase::Began, {10, 10});
  InputFeed::mouseButton(0, true, {10, 10});
  InputFeed::finger(8, TouchPhase::Began, {90, 90});
  step();
  EXPECT_TRUE(Input::pressed());
  InputFeed::finger(8, TouchPhase::Moved, {95, 90});
  step();
  EXPECT_FALSE(Input::pressed());
  EXPECT_EQ(Input::position(), (Vec2{10, 10}));
  ASSERT_EQ(Input::touches().size(), 2);
  EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Moved);
  InputFeed::finger(7, TouchPhase::Ended, {10, 10});
  step();
  EXPECT_TRUE(Input::released());
}

TEST_F(Widgets, TheTopmostControlTakesTheTapAndAnswersThePointer) {
  buildMainCamera();
  Scene::create("near", {0, 0, -5}).add<Shape>(Vec2{40, 40});
  Scene::create("sign", {-6, 0, 3}).add<Shape>()->tappable = true;
  ui::button(ui::worldCanvas(Scene::create("door", {4, 0}), "Prompt", {}, 0), "Enter", {}, note("enter"));
  ui::button(canvas, "Below", {.size = {300, 72}}, note("below"));
  Object& popup = ui::panel(canvas, "popup", {{}, {100, 100}});
  popup.add<Popup>();
  ui::button(popup, "Inside", {.size = {60, 60}}, note("inside"));
  for (const float x : {0, 45, 120, 256}) tap(middle + Vec2{x, 0});
  EXPECT_EQ(heard(), (Log{"inside", "below", "enter"}));

  EXPECT_EQ(Pointer::at(middle).name, "popup");
  EXPECT_EQ(Pointer::at(middle + Vec2{120, 0}).tag, "ui");
  EXPECT_FALSE(Pointer::popupAt(middle + Vec2{120, 0}));
  EXPECT_EQ(Pointer::at(middle - Vec2{6 * 64, 0}).name, "sign");
  EXPECT_EQ(Pointer::at({5, 5}).name, "near");
}

// A scene is loaded in one step, and its camera may well be built where the old scene's camera stood: the
// camera's serial, not its address, tells the new field.
TEST_F(Widgets, APressHeldIntoAFreshSceneIsSpent) {
  uint64_t shown = 0;
  const auto field = [&] {
    shown = buildMainCamera()->serial;
    ui::button(ui::canvas("Canvas", 0), "B", {}, note("click"));
  };
  load("first", field);
  const uint64_t old = shown;
  InputFeed::mouseButton(0, true, middle);
  step();
  ASSERT_TRUE(Pointer::pressStart().onControl);
  load("second", field);
  step();
  ASSERT_NE(shown, old);
  EXPECT_TRUE(Pointer::pressStart().spent);
}

// A finger that taps through a conversation taps once more after its last line, where it tapped: that tap
// is spent, as is the rest of its run, on the field's controls but not on a window opened since. A tap
// elsewhere, or after a pause, is the player's next wish.
TEST_F(Widgets, TheRunOfTapsThatClosedAWindowTakesNoControlOfTheField) {
  ui::button(canvas, "Charge", {.at = {}, .size = {600, 300}}, note("charge"));
  const int pace = static_cast<int>(Time::stepsFor(Pointer::tapPace));
  const auto closeAWindow = [&] {
    const Pointer::Moment opened = Pointer::now();
    InputFeed::mouseButton(0, true, middle);
    step();
    Pointer::windowClosed(opened);
    InputFeed::mouseButton(0, false, middle);
    step();
    heard();
  };
  const auto tapAfter = [&](int steps, Vec2 at) {
    step(steps);
    tap(at);
    return heard();
  };
  closeAWindow();
  EXPECT_EQ(tapAfter(pace / 2, middle), Log{}) << "once more";
  EXPECT_EQ(tapAfter(pace / 2, middle + Vec2{20, 0}), Log{}) << "and again, beside it";
  EXPECT_EQ(tapAfter(pace + 2, middle), Log{"charge"}) << "after a pause";
  closeAWindow();
  EXPECT_EQ(tapAfter(pace / 2, middle + Vec2{200, 0}), Log{"charge"}) << "elsewhere";
  closeAWindow();
  ui::button(ui::windowCanvas("Dialog", 0), "Yes", {}, note("yes"));
  EXPECT_EQ(tapAfter(pace / 2, middle), Log{"yes"}) << "on a window opened since";
}

// A finger held at the screen's side walks or drives on: a tap point that the side cuts is not offered,
// though the finger lie on it now, or lay on it a moment ago as the following camera showed it then.
TEST_F(Widgets, ATapPointCutByTheScreensSideIsNotOffered) {
  const Ref<Camera> camera = buildMainCamera();
  const float right = camera->view().x + camera->view().w;
  const struct {
    const char* sign;
    float x;        // where it stands
    float carried;  // how far the camera has moved since the finger's last glimpse of it
    bool offered;
  } cases[] = {
      {"whole, at the side", right - 0.6f, 0, true},
      {"half off the screen", right, 0, false},
      {"whole a moment ago", right - 0.6f, 2, true},
      {"half off the screen a moment ago", right, 2, false},
  };
  for (const auto& [sign, x, carried, offered] : cases) {
    Object& shown = Scene::create("sign", {x, 0});
    const Ref<Shape> shape = shown.add<Shape>();
    shape->tappable = shape->takesLatePresses = true;
    step();
    const Vec2 finger = camera->worldToScreen({right - 0.3f, 0});
    camera->object().setX(carried);
    InputFeed::mouseButton(0, true, finger);
    step();
    EXPECT_EQ(static_cast<bool>(Pointer::meant()), offered) << sign;
    InputFeed::mouseButton(0, false, finger);
    step();
    shown.destroy();
    camera->object().setX(0);
    step(30);
  }
}

// Such as the ship's buttons as the player passes: a finger lifted where it pressed pressed them.
TEST_F(Widgets, AButtonThatFadesOrSlidesFromUnderTheFingerIsClickedStillUnlessItGoesOrTheFingerDoes) {
  const auto button = ui::button(canvas, "Chest", {{}, {100, 60}}, note("click"));
  Object& face = button->object();
  const struct {
    const char* meanwhile;
    std::function<void()> happen, undo;
    Log heard;
  } cases[] = {
      {"it fades out", [&] { face.tint.a = 0; }, [&] { face.tint.a = 1; }, {"click"}},
      {"it fades out long before the finger lifts",
       [&] {
         face.tint.a = 0;
         step(Time::stepsFor(Pointer::tapPace));
       },
       [&] { face.tint.a = 1; },
       {}},
      {"it slides away", [&] { face.localPosition.y = 80; }, [&] { face.localPosition.y = 0; }, {"click"}},
      {"it is switched off", [&] { face.setActive(false); }, [&] { face.setActive(true); }, {}},
      {"the finger moves off",
       [&] {
         InputFeed::mouseMove(middle + Vec2{0, 80});
       },
       [] {},
       {}},
  };
  for (const auto& [meanwhile, happen, undo, expected] : cases) {
    InputFeed::mouseButton(0, true, middle);
    step();
    happen();
    step();
    InputFeed::mouseButton(0, false, Input::position());
    step();
    EXPECT_EQ(heard(), expected) << meanwhile;
    undo();
    step();
  }
}

TEST_F(Widgets, ADragOnARowScrollsItsListAndHiddenRowsTakeNoTap) {
  const auto list = ui::scrollView(canvas, "List", {{}, {200, 100}}, 0);
  for (const char* name : {"0", "1", "2"}) ui::button(*list->content, name, {.size = {200, 100}}, note(name));
  step(2);
  tap(middle - Vec2{0, 100});
  InputFeed::mouseButton(0, true, middle);
  for (const float y : {20, 500}) {
    InputFeed::mouseMove(middle + Vec2{0, y});
    step(2);
  }
  InputFeed::mouseButton(0, false, middle);
  step();
  tap(middle);
  EXPECT_EQ(heard(), Log{"2"});
}

TEST_F(Widgets, ASliderClampsAndReportsEveryChange) {
  const auto slider = ui::slider(canvas, "S", {{}, {100, 20}}, 10);
  slider->onChange = [&] { log.push_back(std::to_string(static_cast<int>(slider->value()))); };
  slider->setValue(99);
  slider->setValue(10);
  tap(middle - Vec2{19, 0});
  EXPECT_EQ(heard(), (Log{"10", "3"}));
}

TEST(TextLayout, BreaksLinesAsEachLanguageDoes) {
  const auto lines = [](std::string_view text, float width) {
    std::u32string joined;
    const TextBlock block = layOutText(text, {.fontSize = 20}, width);
    for (size_t i = 0; i < block.glyphs.size(); ++i) {
      if (i > 0 && block.glyphs[i].at.y != block.glyphs[i - 1].at.y) joined += '|';
      joined += block.glyphs[i].character;
    }
    return Utf8::encode(joined);
  };
  EXPECT_EQ(lines("宇宙船。修理", 62), "宇宙|船。修|理");
  EXPECT_EQ(lines("mend the <color=red>ship</color>", 100), "mend the |ship");
  EXPECT_EQ(lines("a <color=red", 0), "a <color=red");
}
