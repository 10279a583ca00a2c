/*
 * Assembles a creature from the plan of its kind. buildCreature adds the controller, lets the
 * helpers copy the numbers and attach body, shadow, gauge, reach and drop points, and ends with
 * addSpecies, which uses what they stored. The same routine serves templates, creatures placed
 * directly and the big octopus; they differ in how the object gets its position. Heights are
 * measured from the object's origin, which lies feetDepth above the soil for a creature that does
 * not fly.
 */
#include "scenes/vyr2/actors/creatures.h"

#include "common/on_screen.h"
#include "platform/audio/audio_source.h"
#include "platform/motion/particles.h"
#include "platform/motion/tween.h"
#include "platform/scene/shape.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr2/actors/creature_plan.h"
#include "scenes/vyr2/actors/creature_species.h"
#include "scenes/vyr2/actors/shots.h"
#include "scenes/vyr2/core/main_scene.h"
#include "vyr2/actors/enemy_attack_range.h"
#include "vyr2/actors/sorting_order.h"
#include "vyr2/actors/species/octpus_big_controller.h"
#include "vyr2/core/area_controller.h"
#include "vyr2/core/start_order.h"

namespace VYR2 {
namespace {

constexpr float feet = -AreaPlan::feetDepth;

// Half the body's height above the soil, so that a body box centred here has its lower edge on the
// ground.
Vec2 middleOf(const CreaturePlan& plan) { return {0, feet + plan.body.y / 2}; }

void takeNumbers(EnemyController& creature, const CreaturePlan& plan) {
  creature.life = plan.life;
  creature.hitPoint = plan.hit;
  creature.moveSpeed = plan.speed;
  creature.discoverRange = plan.discoverRange;
  creature.loseRange = plan.loseRange;
  creature.attackRange = plan.attackRange;
  creature.drops = plan.drops;
  creature.audio_attack = plan.attackSound;
  creature.audio_death = plan.deathSound;
}

void flinch(Object& body) {
  constexpr float seconds = 0.16f, recoil = 8 / pixelsPerUnit;
  // The strength runs from 1 to 0, so the flash and the shift of 8 pixels start in full and leave
  // the pose at rest when the tween ends.
  Tween(body).value(1, 0, seconds, [&body](float strength) {
    body.pose.flash = strength;
    body.pose.offset.x = recoil * strength;
  });
}

void shedMotes(Object& creature, const CreaturePlan& plan) {
  // Spread over the width of the body and rising from near the soil. With looping off, the motes
  // end by themselves.
  creature.addChild("Motes", {0, feet + 0.3f})
      .add<Particles>(ParticleSettings{.picture = "effects/mote",
                                       .color = ui::amber,
                                       .rate = 8,
                                       .looping = false,
                                       .life = {0.7f, 1},
                                       .area = {plan.body.x, 0.6f},
                                       .velocityMin = {-0.3f, 0.8f},
                                       .velocityMax = {0.3f, 1.6f}},
                      SortingOrder::effect);
}

void addBody(EnemyController& creature, const CreaturePlan& plan) {
  // Two levels keep a hit apart from the plan's scale: flinch works on Body, while the scale is
  // set on Figure.
  Object& body = creature.object().addChild("Body", {0, feet});
  Object& figure = body.addChild("Figure");
  figure.localScale = {plan.scale, plan.scale};
  creature.animator = addFigure(figure, plan.figure, plan.figure, SortingOrder::creature);
  // Sends the clips' events to the object that has the controller, since the animator sits on the
  // figure below it.
  creature.animator->eventTarget = creature.object();
  // The callback keeps references. The plan may be kept because creaturePlan hands out entries of
  // a list that lasts as long as the program, and the body belongs to the creature's own object.
  creature.onHurt = [&creature, &body, &plan] {
    flinch(body);
    // Tested at the moment of the call, so the life has to be lowered before onHurt is called for
    // a deadly hit to shed motes.
    if (creature.dead()) shedMotes(creature.object(), plan);
  };
}

// The rules hold the returned object at a height of their own; its picture hangs on the soil from there.
Object& addShadow(Object& creature, const CreaturePlan& plan) {
  constexpr float heldAt = -0.7f, octopusHeldAt = -1.116f, pictureWidth = 100 / pixelsPerUnit;
  const float height = plan.kind == EnemyKind::octpus_big ? octopusHeldAt : heldAt;
  Object& shadow = creature.addChild("Shadow", {0, height});
  // The offset cancels the held height: -0.7 + (feet + 0.7) = feet, and likewise for the octopus
  // at -1.116.
  Object& picture =
      addSprite(shadow, "Picture", "actors/shadow", {0, feet - height}, SortingOrder::shadow)->object();
  // Brings a picture 100 pixels wide to 1.2 times the width of the body.
  picture.localScale.x = 1.2f * plan.body.x / pictureWidth;
  return shadow;
}

void addOverhead(EnemyController& creature, const CreaturePlan& plan) {
  const float top = feet + plan.body.y + 0.3f;
  Object& canvas = ui::worldCanvas(creature.object(), "Gauge", {0, top}, SortingOrder::overhead);
  // A wider creature gets a longer bar: a body 2 units wide gives 40 + 20 * 2 = 80 pixels.
  creature.lifeSlider = ui::gauge(canvas, "Life", {.size = {40 + 20 * plan.body.x, 12}}, ui::amber);
  creature.warningObj = addEffect(creature.object(), "Warning", "warning", {0, top + 0.15f});
  creature.object().add<OnScreen::SignsClearOfButtons>(canvas, creature.lifeSlider, creature.warningObj);
}

Vec2 reachOf(const CreaturePlan& plan) {
  constexpr float beyondRange = 0.3f, aroundBody = 1;
  // Adds one unit on each side, so a body of 2 by 1 gets a box of 4 by 3.
  const Vec2 surroundings = plan.body + Vec2{aroundBody, aroundBody} * 2;
  if (plan.kind == EnemyKind::manta || plan.kind == EnemyKind::jellyfish) return surroundings;
  // She jumps onto whom she seizes, so she must be nearly over him.
  if (plan.kind == EnemyKind::octpus_big) return {aroundBody, surroundings.y};
  // An attackRange of 2 gives a width of 2 * (2 + 0.3) = 4.6, or 2.3 to either side, so a target
  // right at the range is still inside the box.
  return {2 * (plan.attackRange + beyondRange), plan.body.y};
}

void addReach(EnemyController& creature, const CreaturePlan& plan) {
  Object& reach = creature.object().addChild("AttackRange");
  reach.add<Shape>(reachOf(plan), middleOf(plan));
  creature.enemyAttackRange = reach.add<EnemyAttackRange>();
}

// At 0, then to the left and to the right in turn.
void addDropPoints(EnemyController& creature, int count) {
  constexpr float spacing = 0.6f;
  for (int i = 0; i < count; ++i) {
    // The integer division gives the steps 0, 1, 1, 2, 2 and the odd indexes go left: the points
    // are at 0, -0.6, 0.6, -1.2, 1.2.
    const float x = spacing * ((i + 1) / 2) * (i % 2 ? -1 : 1);
    creature.dropPositions.push_back(creature.object().addChild("DropPoint", {x, 0}));
  }
}

Ref<EnemyController> buildCreature(Object& object, EnemyKind kind) {
  const CreaturePlan& plan = creaturePlan(kind);
  // Weapons pass over a gas vent: only the pickaxe breaks it.
  if (kind != EnemyKind::poisonGas) object.tag = "enemy";
  object.add<Shape>(plan.body, middleOf(plan));
  const Ref<EnemyController> creature = object.add<EnemyController>(kind);
  creature->audioSource = object.add<AudioSource>();
  creature->hitEffect_energyBullet = bulletHitTemplate();
  creature->hitEffect_stone = stoneHitTemplate();
  creature->shadowRenderere = addShadow(object, plan);
  takeNumbers(*creature, plan);
  addBody(*creature, plan);
  addOverhead(*creature, plan);
  addReach(*creature, plan);
  addDropPoints(*creature, plan.dropPoints);
  addSpecies(*creature);
  return creature;
}

}  // namespace

Template creatureTemplate(EnemyKind kind) {
  // The recipe holds just the kind, copied, and looks up the plan when an object is built.
  // Position and area are left to the code that uses the template.
  return {std::string(enumName(kind)), [kind](Object& object) { buildCreature(object, kind); }};
}

float flightHeight(EnemyKind kind) { return AreaPlan::feetDepth + creaturePlan(kind).flies; }

Ref<EnemyController> placeCreature(Object& parent, EnemyKind kind, AreaList area, Vec2 soil) {
  Object& object = parent.addChild(std::string(enumName(kind)));
  // A creature whose plan has flies at 1.5 gets its origin feetDepth + 1.5 above the soil given.
  object.setPosition(soil + Vec2{0, flightHeight(kind)});
  const Ref<EnemyController> creature = buildCreature(object, kind);
  creature->sponeArea = area;
  return creature;
}

void buildBigOctopus(MainScene& scene) {
  constexpr Vec3 outOfSight{0, 20};
  Object& octopus = Scene::create(std::string(enumName(EnemyKind::octpus_big)), outOfSight);
  buildCreature(octopus, EnemyKind::octpus_big)->order = StartOrder::octopus;
  // addSpecies has put this component on the object, so it can be fetched here. The scene's area
  // controller has to exist by now for the copy to be of use.
  octopus.get<OctpusBigController>()->areaController = scene.areaController;
  scene.octopus = octopus;
}

}  // namespace VYR2
