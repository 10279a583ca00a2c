/*
 * Sets up the story of the main scene: it makes the script player, enters the actors in the cast,
 * then adds props, exit events, barriers and event points from a content file. Names tie it
 * together, since scripts and later entries find objects through the cast. An object must
 * therefore be cast before an entry refers to it, and buildStory keeps to that order. The areas,
 * the player, the buggy, the map and the HUD must already exist, as they are read from the scene.
 */
#include "scenes/vyr2/story/main_story.h"

#include "common/fade.h"
#include "scenes/vyr2/actors/creatures.h"
#include "scenes/vyr2/core/hud.h"
#include "scenes/vyr2/core/main_scene.h"
#include "scenes/vyr2/story/script_player.h"
#include "scenes/vyr2/story/stage.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/core/area_load.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/next_area.h"
#include "vyr2/core/survival.h"
#include "vyr2/story/event_point.h"
#include "vyr2/story/script_book.h"
#include "vyr2/story/stage_hand.h"

namespace VYR2 {
namespace {

constexpr int guardCell = 36;

// A shut exit shows no arrow.
class HidesArrow : public Component {
 public:
  Ref<Object> arrow;

  // The arrow is the reverse of the barrier. As the barrier is a child of its prop, switching the
  // prop off disables this component too, and the arrow returns.
  void onEnable() override { arrow->setActive(false); }
  void onDisable() override { arrow->setActive(true); }
};

NextArea& exitOf(const BuiltArea& area, const Content& neighbour) {
  // A wrong neighbour is reported at the entry that names it, while the scene is being built, and
  // not later as an empty reference.
  const Ref<NextArea> exit = area.exitTo(neighbour.as<AreaList>());
  if (!exit) neighbour.fail("there is no such exit");
  return *exit;
}

void castActors(Stage& stage, const MainScene& scene) {
  Object& player = scene.player->object();
  stage.cast("player", player);
  stage.cast("character", *scene.player->character);
  // A child, so that it moves with the player and marks the ground beneath.
  stage.cast("feet", player.addChild("Feet", {0, -AreaPlan::feetDepth}));
  stage.cast("buggy", scene.buggy->object());
  stage.cast("octopus", *scene.octopus);
  stage.cast("stageHand", Scene::create("StageHand").add<StageHand>()->object());
}

// The guard waits for the altar, and the chip for the last of the endings.
void castCreatures(Stage& stage, const MainScene& scene) {
  const BuiltArea& room = scene.area(AreaList::UnderGroundBossArea);
  // The cell gives an x, and `soil` the point on the ground there, so the guard follows the plan
  // if the ground is changed.
  const Vec2 post = room.plan.soil(room.plan.xOfCell(guardCell));
  Object& guard = placeCreature(*room.root, EnemyKind::whiteNonHead, room.plan.area, post)->object();
  guard.setActive(false);
  stage.cast("guard", guard);

  Object& chip = placeCreature(Scene::create("Hijacker"), EnemyKind::chip, AreaList::RuinArea2, {})->object();
  // The gauge is switched off separately, so it remains hidden when the chip itself is switched
  // on.
  chip.findChild("Gauge")->setActive(false);
  chip.setActive(false);
  stage.cast("chip", chip);
}

void hideBuggyUntilFound(const MainScene& scene) {
  // The conditions hold while the flag is false, and the entry then switches the buggy off. No
  // entry here switches it on.
  const EventConditions notFound{.eventFlagConditions = {{EventFlagList::COULDNOT_FIND_ANIK, false}}};
  scene.area(AreaList::BaseCamp).root->add<AreaLoad>()->objectActiveDataList = {
      {notFound, scene.buggy->object(), false}};
}

void addExitEvent(Stage& stage, NextArea& exit, const Content& event) {
  event.allowKeys({"name", "script", "if"});
  stage.cast(event["name"].as<std::string>(), exit.object());
  // The cast picks out the base part, so only the conditions are replaced and the rest of the exit
  // is kept.
  static_cast<EventConditions&>(exit) = readConditions(event.items("if"));
  // Finds the manager made by buildScriptPlayer, which must therefore run before any area is
  // dressed.
  exit.eventManager = Scene::find<EventManager>();
  exit.setEventDataList = ScriptBook::named("main").script(event["script"]).eventDataList;
}

// A barrier shuts a side exit for as long as the prop that it belongs to stands. The exit's arrow joins
// the cast under the prop's name and "Arrow".
void addBarrier(Stage& stage, const BuiltArea& area, float originX, const Content& node) {
  node.allowKeys({"of", "x", "shuts"});
  const Object& exit = exitOf(area, node["shuts"]).object();
  // The x in the file counts from the story's cell, not from the edge of the area.
  const float x = originX + node["x"].as<float>();
  // The side is that of the exit: with the barrier at 10 and the exit at 2, the type is `left`.
  Object& barrier = area.addBarrier(x, exit.x() < x ? StopPoint::StopType::left : StopPoint::StopType::right);
  barrier.setParent(&stage.member(node["of"]));
  const Ref<Object> arrow = exit.findChild("Arrow");
  barrier.add<HidesArrow>()->arrow = arrow;
  stage.cast(node["of"].as<std::string>() + "Arrow", *arrow);
}

void dressArea(Stage& stage, const BuiltArea& area, const Content& node) {
  node.allowKeys({"cell", "props", "exits", "barriers"});
  // Read as a float, so a story can also be centred between two cells.
  const float x = area.plan.xOfCell(node["cell"].as<float>());
  // Props come first, because a barrier looks up the prop that it belongs to.
  stage.addProps(area.add("Story", area.plan.soil(x)), node.entries("props"));
  for (const auto& [to, event] : node.entries("exits")) addExitEvent(stage, exitOf(area, event.key()), event);
  for (const Content& barrier : node.items("barriers")) addBarrier(stage, area, x, barrier);
}

void addPointsPlayedByCode(Stage& stage, const MainScene& scene, const Content& events) {
  const auto point = [&](const char* name) { return stage.addEventPoint(Scene::create(name), events[name]); };
  // These points get objects of their own, and the HUD, map and player each keep a reference by
  // which to play them.
  scene.hud->survival->batteryEvent = point("batteryEvent");
  scene.map->mapEvent = point("mapEvent");
  scene.player->octopusBigEvent = point("octopusBigEvent");
  scene.player->octopusBigEvent_left = point("octopusBigEvent_left");
  scene.player->end6Event = point("end6Event");
  // This one goes onto the guard itself, found by the key of its entry, so castCreatures must have
  // run.
  stage.addEventPoint(stage.member(events["guard"].key()), events["guard"]);
}

}  // namespace

void buildStory(MainScene& scene) {
  const Content file =
      Content::load("content/vyr2/story/stages/main.yaml").allowKeys({"events", "travelling", "areas"});
  Stage stage(buildScriptPlayer(QuoteWindowType::Game, Scene::find<Fade>()), ScriptBook::named("main"));
  castActors(stage, scene);
  castCreatures(stage, scene);
  hideBuggyUntilFound(scene);
  // These props belong to no area. They are cast before the areas, whose entries can then refer to
  // them.
  stage.addProps(Scene::create("Travelling"), file.entries("travelling"));
  for (const auto& [name, node] : file.entries("areas"))
    dressArea(stage, scene.area(node.key().as<AreaList>()), node);
  addPointsPlayedByCode(stage, scene, file["events"]);
}

}  // namespace VYR2
