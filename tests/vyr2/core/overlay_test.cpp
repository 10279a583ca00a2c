/*
 * Compares boxes on the screen to find whether something shown for a while shares room with what
 * the player can tap. Each Case brings a new game into one situation and calls expectClear for a
 * named overlay or expectApart for the controls among themselves; both rest on meet. The single
 * tests at the end cover the banner's wait for a window, the autosave notice and the objective
 * strip. Boxes are taken some steps after a change, when what moved has had time to settle.
 */
#include "platform/input/input.h"
#include "platform/render/sprite.h"
#include "platform/scene/shape.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/core/next_area.h"
#include "vyr2/core/save_data_manager.h"
#include "vyr2/field_game.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/event_point.h"
#include "vyr2/story/goal_alert.h"
#include "vyr2/story/goal_data_base.h"
#include "vyr2/story/next_event_target.h"
#include "vyr2/story/tutorial_manager.h"

// What lies over play for a while (the goal banner, the objective strip, the tutorial bubble) hides no
// control.
namespace VYR2 {
namespace {

using enum AreaList;

// Closer than this, a finger cannot tell two controls apart; it also covers a picture that bobs or overhangs.
constexpr float slack = 6;

// Widens the first box by the margin on each side and asks whether any area is shared. If a ends
// at x 100 and b begins at 104, a margin of 6 gives a shared width of 2 and they meet; with a
// margin of 0 they do not. Edges that just touch share nothing.
bool meet(const Rect& a, const Rect& b, float margin) {
  const Rect shared = Rect{a.x - margin, a.y - margin, a.w + 2 * margin, a.h + 2 * margin}.within(b);
  return shared.w > 0 && shared.h > 0;
}

// The goal with the longest subtitle.
void reportGoal() { GoalAlert::SetAlert(*GoalDataBase::find(ClearConditionList::BatteryLevel2), true); }

// Something to be kept clear, with the distance to keep from it. The name identifies it in a
// failure and lets an overlay that is itself a control be told from the rest.
struct Target {
  std::string name;
  Rect box;
  float margin;
};

// The controls, and the people and things of the story that a tap reaches. These have no picture of their
// own, but a generous box around one.
std::vector<Target> tapTargets(FieldGame& game) {
  std::vector<Target> targets;
  for (const VisibleControl& control : game.look().controls)
    targets.push_back({control.name, control.box, slack});
  for (const Ref<Object>& target : Scene::findAllByTag(EventPoint::tapTag)) {
    if (target->active())
      targets.push_back({target->name, onScreen(game, target->get<Shape>()->bounds()), 0});
  }
  return targets;
}

void expectClear(FieldGame& game, const std::string& overlay) {
  // Must be an ASSERT: the value taken from the control below exists only if the overlay has
  // appeared.
  ASSERT_TRUE(game.waitFor([&] { return game.control(overlay).has_value(); }, 120)) << overlay;
  game.wait(60);
  const VisibleControl over = game.control(overlay).value();
  for (const Target& other : tapTargets(game)) {
    // The overlay is among the targets too, and would otherwise be reported as lying over itself.
    if (other.name != overlay && meet(over.box, other.box, other.margin))
      ADD_FAILURE() << overlay << " over " << other.name;
  }
}

// Every pair of controls on the screen.
void expectApart(FieldGame& game) {
  game.wait(60);
  const std::vector<VisibleControl> controls = game.look().controls;
  for (auto a = controls.begin(); a != controls.end(); ++a) {
    // Starting after a compares each pair once and no control with itself. The margin is 0 here,
    // so neighbours may touch but not overlap.
    for (auto b = a + 1; b != controls.end(); ++b) {
      if (meet(a->box, b->box, 0)) ADD_FAILURE() << a->name << " meets " << b->name;
    }
  }
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Case {
  std::string name;
  std::function<void(FieldGame&)> play;
};

// Parks the buggy at an offset from the player, to the right if positive. The status is filled in
// before Init, so that Init finds the buggy already belonging to this area.
void bringBuggy(FieldGame& game, float offset) {
  G::saveBuggyStatus = {.buggyPosition = game.player().object().position() + Vec3{offset, 0.64f, 0},
                        .area = G::area};
  G::targetBuggy->object().setActive(true);
  G::targetBuggy->Init();
}

// Clearing the flag is not enough by itself; the check after it is what lets the tutorial come up
// again.
void unseeBuggyTutorial() {
  SaveData::SetBool("Tutorial11", false);
  G::tutorial->CheckTutorial();
}

void standBesideTheShip(FieldGame& game) {
  EventFlag::Set(EventFlagList::SHOULD_REPAIR_SPACESHIP, true);
  EventFlag::Set(EventFlagList::TAKE_BUDDY_PERMISSION, true);
  game.walkTo(1.5f);
}

// Boards the ship and shows each facility in turn, with its tutorial closed.
void visitEachFacility(FieldGame& game, const std::function<void()>& look) {
  game.tapWhenShown("ShipChest");
  game.until("SpaceShipScene");
  for (const char* facility : {"Chest", "Upgrade", "Processing", "Buddy", "Repair"}) {
    SCOPED_TRACE(facility);
    game.tapWhenShown(std::string("Switch") + facility);
    game.waitSeconds(1);
    // Not each facility need have a tutorial up, so it is closed only where its button is found.
    if (game.control("CloseTutorial")) game.tap("CloseTutorial");
    look();
  }
}

const Case cases[] = {
    {"bannerInTheField",
     [](FieldGame& game) {
       reportGoal();
       expectClear(game, "GoalListOpen");
     }},
    {"bannerBesideTheShip",
     [](FieldGame& game) {
       game.walkTo(1.5f);
       reportGoal();
       expectClear(game, "GoalListOpen");
     }},
    {"shipDock",
     [](FieldGame& game) {
       EventFlag::Set(EventFlagList::SHOULD_REPAIR_SPACESHIP, true);
       EventFlag::Set(EventFlagList::TAKE_BUDDY_PERMISSION, true);
       ItemManager::AddChestItem(ItemList::SmallBaseCamp, 1);
       // Several places around the ship, since the prompts on offer change with where he stands;
       // the last is reached by walking back.
       for (const float x : {1.5f, 2.f, 7.f, -1.f}) {
         game.walkTo(x);
         expectApart(game);
       }
       // With no offset the buggy stands on the player, so he can board without walking to it.
       bringBuggy(game, 0);
       game.wait(3);  // within its reach
       G::targetBuggy->RideButton();
       for (const float x : {-1.f, 2.f}) {
         game.walkTo(x);
         expectClear(game, "SimpleBaseCampButtonPush");
       }
     }},
    {"bannerInEachFacility",
     [](FieldGame& game) {
       standBesideTheShip(game);
       visitEachFacility(game, [&] {
         reportGoal();
         expectClear(game, "GoalListOpen");
         // Gives the banner time to leave, so that the next facility is measured with one of its
         // own.
         game.waitSeconds(4);
       });
     }},
    {"bubbleBesideTheBuggy",
     [](FieldGame& game) {
       for (const float side : {-1.f, 1.f}) {
         bringBuggy(game, 3 * side);
         unseeBuggyTutorial();
         // Stops one unit short of the buggy on the side he comes from. From -14 with side -1, the
         // buggy stands at -17 and he walks to -16; with side 1 it then stands at -13 and he walks
         // to -14.
         game.walkTo(G::targetBuggy->object().x() - side);
         expectClear(game, "tutorialButton");
         expectClear(game, "RideButton");
       }
     }},
    {"bubbleAmongTheCrew",
     [](FieldGame& game) {
       SaveData::SetBool("Tutorial1", false);
       G::tutorial->CheckTutorial();
       // Two neighbouring places are tried, one reached from the left and the other on the way
       // back from 20.
       for (const float x : {11.3f, 20.f, 11.7f}) {
         game.walkTo(x);
         expectClear(game, "tutorialButton");
       }
     }},
    {"bubbleOfARider",
     [](FieldGame& game) {
       bringBuggy(game, 0);
       game.wait(3);  // within its reach
       G::targetBuggy->RideButton();
       unseeBuggyTutorial();
       for (const float x : {-20.f, -8.f}) {
         game.walkTo(x);
         expectClear(game, "tutorialButton");
         expectClear(game, "GetOffButton");
       }
     }},
    {"promptsOfABuggyAtAVein",
     [](FieldGame& game) {
       game.enter(NormalArea1);
       game.clearCreatures();
       const float vein = game.plan().veins.front().x;
       game.walkTo(vein);
       // One unit beside the vein, so that the prompts to ride and to dig are up together, which
       // is the crowded case.
       bringBuggy(game, 1);
       expectClear(game, "RideButton");
       expectClear(game, "PickelButtonDown");
     }},
};

class Overlays : public testing::TestWithParam<Case> {};

TEST_P(Overlays, HideNoControl) {
  FieldGame game(BaseCamp, -14);
  game.waitSeconds(2);
  GetParam().play(game);
}

// With the prefix left empty, a case is run as Overlays.HideNoControl followed by a slash and its
// name.
INSTANTIATE_TEST_SUITE_P(, Overlays, testing::ValuesIn(cases),
                         [](const auto& test) { return test.param.name; });

TEST(Overlay, TheGoalBannerWaitsForAWindowToClose) {
  FieldGame game;
  G::device->StartUpDevice();
  game.wait(30);
  reportGoal();
  game.waitSeconds(1);
  // The goal was reported a second ago, but the device is still open. The banner must be held
  // back, not dropped, since it is expected once the window closes.
  EXPECT_FALSE(game.control("GoalListOpen"));
  game.tap("CloseButton");
  EXPECT_TRUE(game.waitFor([&] { return game.control("GoalListOpen").has_value(); }, 120));
  game.openMenu("Bag");
  game.wait(30);
  // It also gives way when a window opens after it.
  EXPECT_FALSE(game.control("GoalListOpen"));
}

// A sprite's bounds are in the units of its canvas.
void addPictures(const Object& canvas, const Object& figure, std::vector<Target>& shown) {
  if (const Ref<Sprite> sprite = figure.get<Sprite>())
    shown.push_back({figure.name, onScreen(canvas, sprite->bounds()), 0});
  // The same canvas is handed down unchanged, so that parts at any depth are converted to the
  // screen in one way.
  for (const Object* part : figure.children()) addPictures(canvas, *part, shown);
}

// Besides the controls and the tap targets: the objective's strip, the facility's frame and its machine.
std::vector<Target> shownThings(FieldGame& game) {
  // Panels that the present scene does not have are skipped, so the same list serves beside the
  // ship and aboard it.
  std::vector<Target> shown = tapTargets(game);
  for (const char* name : {"NextEventTarget", "Facility"}) {
    if (const Ref<Object> panel = Scene::find(name))
      shown.push_back({name, onScreen(*panel, panel->rect()), 0});
  }
  if (const Ref<Object> machine = Scene::find("Machine")) addPictures(*machine->parent(), *machine, shown);
  return shown;
}

Object& autosaveNotice() { return *Scene::find("SaveDataManager")->findChild("autoSaveEffect"); }

void expectNoticeClear(FieldGame& game) {
  const Object& notice = autosaveNotice();
  ASSERT_TRUE(notice.active());
  const Rect box = onScreen(notice, notice.rect());
  // Cutting the box to the screen must leave it unchanged, which holds only if it lies wholly
  // inside.
  EXPECT_TRUE(box.within({0, 0, Screen::width, Screen::height}) == box)
      << "the autosave notice leaves the screen";
  for (const Target& other : shownThings(game)) {
    if (meet(box, other.box, other.margin)) ADD_FAILURE() << "the autosave notice meets " << other.name;
  }
}

TEST(Overlay, TheAutosaveNoticeMeetsNothingBesideTheShipOrAboard) {
  FieldGame game(BaseCamp, -14);
  standBesideTheShip(game);
  SaveDataManager::SaveGame(SaveDataManager::DataKind::Auto);
  game.wait(2);
  expectNoticeClear(game);
  visitEachFacility(game, [&] {
    game.wait(30);
    // The notice of the save made beside the ship has run out by now, so it is switched on by hand
    // and given a step before it is measured.
    autosaveNotice().setActive(true);
    game.wait(1);
    expectNoticeClear(game);
  });
}

TEST(Overlay, TheObjectiveStripLiesBelowEveryArrowToTheFront) {
  FieldGame game;
  game.waitSeconds(2);
  const Object& strip = *Scene::find("NextEventTarget");
  ASSERT_EQ(strip.get<NextEventTarget>()->mode, NextEventTarget::Mode::show);
  // Heights grow downwards, so the smaller y is the upper edge of the strip and its button taken
  // together. An arrow's lowest point must stay above that.
  const float top = std::min(onScreen(strip, strip.rect()).y, game.control("ObjectiveButton")->box.y);
  for (const AreaPlan& plan : areaPlans()) {
    for (const ExitPlan& exit : plan.exits) {
      if (exit.side != Exit::Front) continue;
      // Entering at the exit's own cell brings its arrow into view at the place where it is
      // measured.
      game.enter(plan.area, plan.xOfCell(exit.cell));
      game.wait(5);
      for (const Ref<Object>& arrow : Scene::findAllByTag(arrowTag(Exit::Front))) {
        if (!arrow->active()) continue;
        const Rect box = onScreen(game, arrow->get<Shape>()->bounds());
        EXPECT_LT(box.max().y, top) << enumName(plan.area) << " to " << enumName(exit.to);
      }
    }
  }
}

}  // namespace
}  // namespace VYR2
