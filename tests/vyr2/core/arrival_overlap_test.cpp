#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/shape.h"
#include "platform/ui/canvas.h"
#include "platform/ui/placement.h"
#include "platform/ui/slider.h"
#include "scenes/vyr2/actors/creatures.h"
#include "support/overlaps.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/species/poison_gas_controller.h"
#include "vyr2/actors/yelena_controller.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/core/camera_controller.h"
#include "vyr2/field_game.h"
#include "vyr2/items/item_log.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/story/goal_alert.h"
#include "vyr2/story/goal_data_base.h"
#include "vyr2/story/tutorial_manager.h"

// Wherever the player comes into an area, on foot or riding, and whatever shows over the screen then, a
// creature that has noticed him included, no tappable thing lies on another, and nothing is cut by the
// screen's edges.
namespace VYR2 {
namespace {

using enum AreaList;

struct Arrival {
  AreaList from, to;
  float x;
  bool riding;

  std::string name() const {
    return fmt::format("{} from {}{}", enumName(to), enumName(from), riding ? ", riding" : "");
  }
};

std::vector<Arrival> arrivals() {
  std::vector<Arrival> found;
  for (const AreaPlan& from : areaPlans()) {
    for (const ExitPlan& exit : from.exits) {
      const AreaPlan& to = planOf(exit.to);
      const ExitPlan* door = to.exitTo(from.area);
      if (!door) continue;
      for (const bool riding : {false, true})
        found.push_back({from.area, exit.to, to.arrivalX(*door), riding});
    }
  }
  return found;
}

constexpr const char* radarName = "Yelena's radar";

std::vector<Overlay> shownOver() {
  std::vector<Overlay> shown;
  for (const auto& [name, opener] :
       {std::pair{"NextEventTarget", "ObjectiveButton"}, {"autoSaveEffect", ""}}) {
    const Ref<Object> thing = Scene::find(name);
    if (thing && thing->active())
      shown.push_back({name, onScreen(*thing, thing->rect()), thing.get(), opener});
  }
  const Object& dial = *Scene::find("Temperature")->findChild("Dial");
  shown.push_back({"temperature dial", onScreen(dial, dial.rect())});
  const Ref<Object> radar = Scene::find("YelenaRadar");
  if (radar && radar->active()) {
    const Object& banner = *radar->findChild("Banner");
    shown.push_back({radarName, onScreen(banner, banner.rect())});
  }
  for (const ItemLogData& line : Scene::find<ItemLog>()->logDatas) {
    const Object& strip = *line.bar->findChild("strip");
    if (strip.active() && ::Placement::of(strip))
      shown.push_back({"pick-up log", onScreen(strip, strip.rect())});
  }
  return shown;
}

// A large creature a few steps ahead of him, toward the area's middle, which has noticed him and stands
// still, unharmed, and Yelena's radar reading it.
void meetACreature(FieldGame& game, EnemyKind kind = EnemyKind::mineral_ice, float ahead = 2.5f) {
  const AreaPlan& plan = planOf(G::area);
  const float x = game.player().object().x();
  Ref<EnemyController> creature;
  Scene::build([&] {
    Object& area = *G::common_areaController->settingOf(G::area)->visibleArea;
    creature = placeCreature(area, kind, G::area, plan.soil(x + (plan.centre() > x ? ahead : -ahead)));
  });
  // Stones, of which he has none, so that he cannot fell it.
  ItemManager::ThrowBagItemAllCount(ItemList::Stone);
  G::weaponMode = WeaponList::Stone;
  game.wait(1);
  creature->setEnabled(false);
  creature->warningObj->setActive(true);
  game.player().yelenaController->SetYelenaRadar(creature->object());
}

struct Mark {
  std::string name;
  Rect box;
  int order;
};

// The creatures' life bars and warning marks, with the order they are drawn in.
std::vector<Mark> creaturesMarks(const Harness& game) {
  std::vector<Mark> marks;
  for (const Ref<EnemyController>& creature : Scene::findAll<EnemyController>()) {
    if (creature->object().get<PoisonGasController>()) continue;
    const Object& bar = creature->lifeSlider->object();
    if (::Placement::of(bar))
      marks.push_back(
          {"a creature's life bar", onScreen(bar, bar.rect()), bar.getInParents<Canvas>()->depth});
    const Ref<Sprite> mark = creature->warningObj->getInChildren<Sprite>();
    if (creature->warningObj->active() && mark)
      marks.push_back({"a creature's warning mark", onScreen(game, mark->bounds()), mark->sortingOrder});
  }
  return marks;
}

// The order a tappable thing is drawn in among the field's things: its picture's, or its world canvas's.
int drawnAt(const Object& thing) {
  if (const Ref<Sprite> picture = thing.getInChildren<Sprite>()) return picture->sortingOrder;
  const Ref<Canvas> canvas = thing.getInParents<Canvas>();
  return canvas && canvas->inWorld ? canvas->depth : std::numeric_limits<int>::max();
}

// A creature may stand beside what is tapped: its marks keep clear of the buttons, which would hide them,
// and lie under the field's tap points, such as an arrow over a trail; Yelena's radar keeps off them.
void expectMarksUnder(const Harness& game, const std::string& where) {
  const std::vector<Mark> marks = creaturesMarks(game);
  for (const Overlay& overlay : shownOver()) {
    for (const Mark& mark : marks) {
      if (overlay.name == radarName && mark.box.overlaps(overlay.box))
        ADD_FAILURE() << where << ": the radar lies on " << mark.name;
    }
  }
  for (const VisibleControl& thing : game.tappables()) {
    for (const Mark& mark : marks) {
      if (!mark.box.overlaps(thing.box)) continue;
      if (thing.kind == "control")
        ADD_FAILURE() << where << ": " << mark.name << " lies under " << thing.name;
      else if (drawnAt(*thing.object) <= mark.order)
        ADD_FAILURE() << where << ": " << mark.name << " lies over " << thing.name;
    }
  }
}

// Whatever lies over play, and every control, whole on the screen.
void expectWhole(const Harness& game, const std::string& where, const std::vector<Overlay>& overlays) {
  constexpr float rounding = 0.5f;
  const Rect screen{-rounding, -rounding, Screen::width + 2 * rounding, Screen::height + 2 * rounding};
  const auto expectInside = [&](const std::string& name, const Rect& box) {
    EXPECT_TRUE(screen.contains(box.min()) && screen.contains(box.max()))
        << where << ": " << name << " [" << box.x << "," << box.y << " " << box.w << "x" << box.h
        << "] is cut by the screen's edge";
  };
  for (const Overlay& overlay : overlays) expectInside(overlay.name, overlay.box);
  for (const VisibleControl& control : game.look().controls)
    expectInside(control.name, onScreen(*control.object, control.object->rect()));
}

// A goal's banner, a tutorial on offer with its bubble, the autosave notice, three finds in the log and a
// creature beside him.
void raiseEverything(FieldGame& game) {
  GoalAlert::SetAlert(*GoalDataBase::find(ClearConditionList::BatteryLevel2), true);
  SaveData::Remove(enumName(TutorialKind::Tutorial3));
  G::tutorial->CheckTutorial();
  game.waitFor([&] { return game.control("GoalListOpen").has_value(); }, 120);
  game.wait(30);
  SaveDataManager::SaveGame(SaveDataManager::DataKind::Auto);
  for (const ItemList find : {ItemList::Mine, ItemList::Yarn, ItemList::Shell}) ItemLog::SetLogItem(find);
  meetACreature(game);
  game.wait(30);
}

void expectApartThroughout(FieldGame& game, const std::string& where) {
  expectApart(game, where, shownOver());
  raiseEverything(game);
  const std::string underAll =
      where + ", under the goal's banner, the log, the autosave notice and a creature";
  expectApart(game, underAll, shownOver());
  expectMarksUnder(game, underAll);
  expectWhole(game, underAll, shownOver());
  SaveData::SetBool(enumName(TutorialKind::Tutorial3), true);
  G::tutorial->CheckTutorial();
  game.player().yelenaController->RadarReset();
}

void ride(FieldGame& game) {
  G::saveBuggyStatus = {.buggyPosition = game.player().object().position() + Vec3{0, 0.64f, 0},
                        .area = G::area};
  G::targetBuggy->object().setActive(true);
  G::targetBuggy->Init();
  game.wait(3);  // within its reach
  G::targetBuggy->RideButton();
  game.wait(30);
}

// Every creature but the gas vents goes.
void clearAllButVents() {
  for (const Ref<EnemyController>& creature : Scene::findAll<EnemyController>()) {
    if (!creature->object().get<PoisonGasController>()) creature->object().destroy();
  }
}

TEST(Vyr2Arrivals, NothingTappableLiesOnAnother) {
  FieldGame game;
  // No heat, cold or drain ends the walk in a game over.
  game.afterEachStep = [] {
    G::life = G::fullLife();
    G::battery = G::fullBattery();
  };
  for (const Arrival& arrival : arrivals()) {
    game.enter(arrival.to, arrival.x);
    game.clearCreatures();
    if (arrival.riding) ride(game);
    game.wait(60);
    expectApartThroughout(game, arrival.name());
  }
  // At each vein, whose Dig shows, on foot and riding.
  for (const AreaPlan& area : areaPlans()) {
    for (const auto& vein : area.veins) {
      for (const bool riding : {false, true}) {
        game.enter(area.area, vein.x);
        game.clearCreatures();
        if (riding) ride(game);
        game.wait(60);
        expectApartThroughout(
            game, fmt::format("{} at {}{}", enumName(area.area), vein.x, riding ? ", riding" : ""));
      }
    }
  }
  // At each gas vent, whose Break shows, on foot and riding.
  for (const AreaPlan& area : areaPlans()) {
    for (const auto& creature : area.creatures) {
      if (creature.kind != EnemyKind::poisonGas) continue;
      for (const bool riding : {false, true}) {
        game.enter(area.area, creature.x);
        clearAllButVents();
        if (riding) ride(game);
        game.wait(60);
        expectApartThroughout(game, fmt::format("{} by the vent at {}{}", enumName(area.area), creature.x,
                                                riding ? ", riding" : ""));
      }
    }
  }
}

// In the middle of an area, riding and beside the parked buggy, a creature small or large at each of these
// places beside him: its marks keep clear of 降りる, 乗る and 充電.
TEST(Vyr2Creatures, TheirMarksKeepClearOfTheBuggysButtons) {
  FieldGame game(NormalArea2, planOf(NormalArea2).centre());
  game.afterEachStep = [] { G::life = G::fullLife(); };
  ride(game);
  for (const char* button : {"", "GetOffButton"}) {
    if (*button) game.tapWhenShown(button);
    game.wait(40);
    for (const EnemyKind kind : {EnemyKind::uneune, EnemyKind::mineral_ice, EnemyKind::isekiWatcher}) {
      for (const float offset : {-2.f, -1.f, 0.f, 1.f, 2.f}) {
        meetACreature(game, kind, offset);
        game.wait(10);
        const auto buttons = {game.control("GetOffButton"), game.control("RideButton")};
        ASSERT_TRUE(std::ranges::any_of(buttons, [](const auto& shown) { return shown.has_value(); }));
        expectMarksUnder(game, fmt::format("{} at {}{}", enumName(kind), offset, *button ? ", on foot" : ""));
        game.clearCreatures();
        game.player().yelenaController->RadarReset();
      }
    }
  }
}

// Where the camera stops at an area's end and he walks on to the screen's edge, Yelena's radar over his head
// stays whole on the screen, and off the marks of the large creature he fights. Here the camera is held with
// him at either edge.
TEST(Vyr2Radar, StaysWholeOnTheScreenWithThePlayerAtItsEdge) {
  constexpr float fromTheEdge = 0.5f;
  FieldGame game(NormalArea2);
  for (const float side : {-1.f, 1.f}) {
    meetACreature(game, EnemyKind::isekiWatcher);
    Scene::find<CameraController>()->setEnabled(false);
    Object& camera = Camera::main()->object();
    camera.setX(game.player().object().x() - side * (Camera::main()->view().size().x / 2 - fromTheEdge));
    game.wait(30);
    const std::string where = side < 0 ? "at the left edge" : "at the right edge";
    expectWhole(game, where, shownOver());
    expectMarksUnder(game, where);
    Scene::find<CameraController>()->setEnabled(true);
    game.clearCreatures();
    game.player().yelenaController->RadarReset();
  }
}

// Standing at a trail, under its arrow, with a tutorial on offer: its bubble keeps off the arrow.
TEST(Vyr2Trails, TheTutorialBubbleKeepsOffTheArrowOverThePlayer) {
  FieldGame game;
  for (const AreaPlan& area : areaPlans()) {
    for (const ExitPlan& exit : area.exits) {
      if (exit.side != Exit::Back && exit.side != Exit::Front) continue;
      game.enter(area.area, area.xOfCell(exit.cell));
      game.clearCreatures();
      SaveData::Remove(enumName(TutorialKind::Tutorial3));
      G::tutorial->CheckTutorial();
      game.wait(60);
      ASSERT_TRUE(game.control("tutorialButton"));
      expectApart(game, fmt::format("{} at its trail to {}", enumName(area.area), enumName(exit.to)), {});
      SaveData::SetBool(enumName(TutorialKind::Tutorial3), true);
      G::tutorial->CheckTutorial();
    }
  }
}

// The part of a thing that the screen shows, if any, and all of it.
std::pair<float, float> shownOfWidth(const Rect& world) {
  const Rect box = Camera::main()->toScreen()(world);
  return {std::max(0.f, box.within({0, 0, Screen::width, Screen::height}).w), box.w};
}

// Driven to an area's end, where the camera stops, the buggy stops whole on the screen, and an exit's arrow
// shows whole or not at all: one at the far end of a short area showed a sliver at the screen's edge.
TEST(Vyr2AreaEnds, TheBuggyAndTheArrowsShowWhole) {
  FieldGame game;
  game.afterEachStep = [] {
    G::life = G::fullLife();
    G::battery = G::fullBattery();
  };
  int ends = 0;
  for (const AreaPlan& area : areaPlans()) {
    for (const float beyond : {area.left() - 3, area.right() + 3}) {
      game.enter(area.area, area.centre());
      game.clearCreatures();
      ride(game);
      game.walkTo(beyond);
      if (G::area != area.area) continue;  // he has taken a side exit
      ++ends;
      game.wait(60);
      const std::string where = fmt::format("{} at {}", enumName(area.area), game.player().object().x());
      const auto [buggyShown, buggy] =
          shownOfWidth(G::targetBuggy->object().getInChildren<Sprite>()->bounds());
      EXPECT_NEAR(buggyShown, buggy, 0.5f) << where << ": the buggy";
      for (const Ref<Shape>& arrow : Scene::findAll<Shape>()) {
        if (!arrow->object().tag.ends_with("_arrow")) continue;
        const auto [shown, whole] = shownOfWidth(arrow->bounds());
        EXPECT_TRUE(shown == 0 || shown >= whole - 0.5f)
            << where << ": " << arrow->object().parent()->name << "'s arrow shows " << shown << " of "
            << whole << " px";
      }
    }
  }
  EXPECT_GT(ends, 40);
}

// A camera that lags behind the buggy can carry a vent to the screen's edge, where its Break, kept in view
// and stacked over the buggy's buttons, met the temperature dial. Here the camera is held with the vent at
// either edge.
TEST(Vyr2Vents, TheirBreakKeepsClearOfTheDialAtTheScreensEdge) {
  FieldGame game;
  game.afterEachStep = [] { G::life = G::fullLife(); };
  const auto& vent = *std::ranges::find(planOf(PoisonAArea1).creatures, EnemyKind::poisonGas,
                                        [](const auto& creature) { return creature.kind; });
  for (const float side : {-1.f, 1.f}) {
    game.enter(PoisonAArea1, vent.x);
    clearAllButVents();
    ride(game);
    Scene::find<CameraController>()->setEnabled(false);
    Object& camera = Camera::main()->object();
    camera.setX(vent.x - side * (Camera::main()->view().size().x / 2 - 0.5f));
    game.wait(30);
    const auto button = game.control("PickelButtonDown");
    ASSERT_TRUE(button);
    const Object& dial = *Scene::find("Temperature")->findChild("Dial");
    EXPECT_FALSE(button->box.overlaps(onScreen(dial, dial.rect())))
        << (side < 0 ? "at the left" : "at the right");
    Scene::find<CameraController>()->setEnabled(true);
  }
}

// Dig stands a row over the buggy's buttons while the buggy is at hand. As he gets off at a vein and back on,
// those buttons sink away and rise, and Dig never meets them on the way.
TEST(Vyr2Veins, DigKeepsClearOfTheBuggysButtonsAsHeGetsOffAndOn) {
  FieldGame game;
  game.afterEachStep = [] { G::life = G::fullLife(); };
  for (const AreaPlan& area : areaPlans()) {
    for (const auto& vein : area.veins) {
      game.enter(area.area, vein.x);
      game.clearCreatures();
      ride(game);
      for (const char* button : {"GetOffButton", "RideButton"}) {
        game.tapWhenShown(button);
        for (int step = 0; step < 30; ++step) {
          const auto dig = game.control("PickelButtonDown");
          ASSERT_TRUE(dig) << enumName(area.area) << " at " << vein.x;
          for (const char* other : {"GetOffButton", "RideButton", "BatteryChargeButton"}) {
            const auto shown = game.control(other);
            EXPECT_FALSE(shown && shown->box.overlaps(dig->box))
                << enumName(area.area) << " at " << vein.x << ", after " << button << ", step " << step
                << ": Dig meets " << other;
          }
          game.wait(1);
        }
      }
    }
  }
}

}  // namespace
}  // namespace VYR2
