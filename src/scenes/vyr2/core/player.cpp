/*
 * Builds the player: a root with the controller and its collision shape, a second shape on a
 * child, the visible figure and a gauge overhead. It also puts two slope markers in the
 * underground area and points the camera at the player, so the view and the areas must be built
 * first.
 */
#include "platform/scene/shape.h"
#include "scenes/kit/scenery.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr2/core/world.h"
#include "vyr2/actors/player_attack_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/actors/sorting_order.h"
#include "vyr2/core/camera_controller.h"

namespace VYR2 {
namespace {

constexpr Vec2 bodySize{0.8f, 1.9f};
// From the player's middle down to the ground, for the shadow and the figure alike.
constexpr Vec2 toFeet{0, -AreaPlan::feetDepth};

// The body's object stays at the player's middle, where scripts expect it; the figure hangs from there.
void addBody(PlayerController& player) {
  Object& character = player.object().addChild("character");
  player.character = character;
  player.characterShadow =
      addSprite(character, "Shadow", "actors/shadow", toFeet, Sorting::decals + 1)->object();
  player.animator = addFigure(character, "actors/astronaut", "vyr2/player", SortingOrder::player);
  // Added to the rig's position, not put in its place, so any offset that addFigure gave it is
  // kept.
  character.findChild("rig")->localPosition += toFeet;
  character.add<PlayerAttackController>()->player = player;
}

// Hangs from the player's root and not from `character`, so changes to the figure's object don't
// carry over to the gauge.
void addGauge(PlayerController& player) {
  Object& canvas = ui::worldCanvas(player.object(), "GaugeCanvas", {0, 1.3f}, Sorting::signs);
  player.gage = ui::gauge(canvas, "Gage", {.size = {84, 16}}, ui::mint, Default::maxGageValue);
}

// The markers belong to the area's root, so they stay put as the player moves. They stand one cell
// apart: a slopeCell of 10 gives cells 10 and 11. The plan must have a slopeCell, as it is
// dereferenced unchecked.
void markSlope(PlayerController& player, const BuiltArea& area) {
  const AreaPlan& plan = area.plan;
  player.slopeDown = area.add("SlopeDown", plan.standing(plan.xOfCell(*plan.slopeCell)));
  player.slopeUp = area.add("SlopeUp", plan.standing(plan.xOfCell(*plan.slopeCell + 1)));
}

}  // namespace

void buildPlayer(MainScene& scene) {
  Object& root = Scene::create("Player");
  root.tag = "Player";
  root.add<Shape>(bodySize);
  scene.player = root.add<PlayerController>();
  Object& feeler = root.addChild("SubCollider");
  feeler.add<Shape>(bodySize);
  feeler.add<PlayerSubCollider>();
  addBody(*scene.player);
  addGauge(*scene.player);
  markSlope(*scene.player, scene.area(AreaList::UnderGroundArea1));
  scene.camera->object().get<CameraController>()->mainTarget = scene.player;
}

}  // namespace VYR2
