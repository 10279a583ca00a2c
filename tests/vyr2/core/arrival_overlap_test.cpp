#include <gmock/gmock.h>

#include "platform/ui/placement.h"
#include "support/overlaps.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/species/poison_gas_controller.h"
#include "vyr2/core/camera_controller.h"
#include "vyr2/field_game.h"
#include "vyr2/items/item_log.h"
#include "vyr2/story/goal_alert.h"
#include "vyr2/story/goal_data_base.h"
#include "vyr2/story/tutorial_manager.h"

// Wherever the player comes into an area, on foot or riding, and whatever shows over the screen then, no
// tappable thing lies on another. VYR_EVERY_ARRIVAL=1 runs it over every arrival, and not a sample.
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

// A sample of the arrivals: at the ends and by the arrows.
bool sampled(AreaList from, AreaList to) {
  static const std::set<std::pair<AreaList, AreaList>> sample{
      {NormalArea1, BaseCamp}, {NormalArea2, NormalArea1}, {GreenArea1, NormalArea15}};
  return sample.contains({from, to});
}

std::vector<Arrival> arrivals() {
  std::vector<Arrival> found;
  for (const AreaPlan& from : areaPlans()) {
    for (const ExitPlan& exit : from.exits) {
      const AreaPlan& to = planOf(exit.to);
      const ExitPlan* door = to.exitTo(from.area);
      if (!door || (!everyArrival() && !sampled(from.area, exit.to))) continue;
      for (const bool riding : {false, true})
        found.push_back({from.area, exit.to, to.arrivalX(*door), riding});
    }
  }
  return found;
}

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
  for (const ItemLogData& line : Scene::find<ItemLog>()->logDatas) {
    const Object& strip = *line.bar->findChild("strip");
    if (strip.active() && ::Placement::of(strip))
      shown.push_back({"pick-up log", onScreen(strip, strip.rect())});
  }
  return shown;
}

// A goal's banner, a tutorial on offer with its bubble, the autosave notice and three finds in the log.
void raiseEverything(FieldGame& game) {
  GoalAlert::SetAlert(*GoalDataBase::find(ClearConditionList::BatteryLevel2), true);
  SaveData::Remove(enumName(TutorialKind::Tutorial3));
  G::tutorial->CheckTutorial();
  game.waitFor([&] { return game.control("GoalListOpen").has_value(); }, 120);
  game.wait(30);
  SaveDataManager::SaveGame(SaveDataManager::DataKind::Auto);
  for (const ItemList find : {ItemList::Mine, ItemList::Yarn, ItemList::Shell}) ItemLog::SetLogItem(find);
  game.wait(30);
}

void expectApartThroughout(FieldGame& game, const std::string& where) {
  expectApart(game, where, shownOver());
  raiseEverything(game);
  expectApart(game, where + ", under the goal's banner, the log and the autosave notice", shownOver());
  SaveData::SetBool(enumName(TutorialKind::Tutorial3), true);
  G::tutorial->CheckTutorial();
}

void ride(FieldGame& game) {
  G::saveBuggyStatus = {.buggyPosition = game.player().object().position() + Vec3{0, 0.64f, 0},
                        .area = G::area};
  G::targetBuggy->object().setActive(true);
  G::targetBuggy->Init();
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
    if (!everyArrival() && area.area != NormalArea1) continue;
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
    if (!everyArrival() && area.area != PoisonAArea1) continue;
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

// Standing at a trail, under its arrow, with a tutorial on offer: its bubble keeps off the arrow.
TEST(Vyr2Trails, TheTutorialBubbleKeepsOffTheArrowOverThePlayer) {
  FieldGame game;
  for (const AreaPlan& area : areaPlans()) {
    if (!everyArrival() && area.area != RuinArea1) continue;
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

}  // namespace
}  // namespace VYR2
