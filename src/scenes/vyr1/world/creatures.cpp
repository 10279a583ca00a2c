/*
 * Turns rows of the creature table into enemies. A placed creature whose row has a code becomes an
 * enemypoint holding a template, and one without a code is built at once; both ways end in
 * buildCreature, which sets the numbers, then the drops, the look and what is special to the kind.
 * Positions inside a creature are measured from its centre, so `soil` is a negative height there.
 * Stops on both sides of each placed creature bound its walk.
 */
#include "common/on_screen.h"
#include "platform/io/content.h"
#include "platform/motion/animator.h"
#include "platform/render/sprite.h"
#include "platform/scene/shape.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr1/items/field_items.h"
#include "scenes/vyr1/world/field_kit.h"
#include "scenes/vyr1/world/field_parts.h"
#include "vyr1/items/pick_up.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/camera.h"
#include "vyr1/world/enemy.h"
#include "vyr1/world/enemy_attacks.h"
#include "vyr1/world/enemy_point.h"
#include "vyr1/world/movement_lock.h"
#include "vyr1/world/noppo.h"
#include "vyr1/world/player.h"

namespace VYR1 {
namespace {

constexpr float wanderReach = 3;
// The player's figure, or the buggy's while he is at its wheel, in the field's units.
std::optional<Rect> playerFigure() {
  // Gives no rectangle while the mover, its animator or its sprite is missing, so the signs that
  // call this must cope with an empty answer.
  const Ref<Mover> mover = playerRides() ? Ref<Mover>(buggy::instance) : Ref<Mover>(move::instance);
  const Ref<Sprite> figure = mover && mover->anim ? mover->anim->object().get<Sprite>() : Ref<Sprite>();
  return figure ? std::optional(figure->bounds()) : std::nullopt;
}

// The list names the keys that the builders below read. `code` may be absent, which place() tests,
// and so may `spread`, which then counts as 1.
Content rowOf(const std::string& kind) {
  return Content::load("content/vyr1/creatures.yaml")[kind].allowKeys(
      {"code", "picture", "clips", "size", "centre", "life", "speed", "ranges", "drops", "spread"});
}

// The three ranges are read in the order discover, lose, attack. The row's own key, not a field in
// it, gives the kind, so it has to be spelled like an EnemyKind.
void tune(enemyAI& enemy, const Content& row) {
  const Vec3 ranges = row["ranges"].as<Vec3>();
  enemy.enemyKind = row.key().as<EnemyKind>();
  enemy.enemyHP = row["life"].as<int>();
  enemy.speed = row["speed"].as<float>();
  enemy.discover = ranges.x;
  enemy.lose = ranges.y;
  enemy.attackrange = ranges.z;
}

// Each entry's key is the item and its value the percentage, stored beside a ready template of the
// pick-up.
void addDrops(enemyAI& enemy, const Content& row, float soil) {
  for (const auto& [name, percent] : row.entries("drops")) {
    const ItemId id = percent.key().as<ItemId>();
    enemy.drop.push_back({id, pickUpTemplate(id), percent.as<int>()});
  }
  // Puts the drops at the height where items lie for a standing player. With a centre 1.2 above
  // the soil, `soil` is -1.2 and y is -0.3 less `belowPlayer`; a spread of 1 sets the points at x
  // 0, -1 and 1.
  const float spread = row.get("spread", 1.f), y = soil + standingHeight - item::belowPlayer;
  enemy.droppos1 = enemy.object().addChild("droppos1", {0, y});
  enemy.droppos2 = enemy.object().addChild("droppos2", {-spread, y});
  enemy.droppos3 = enemy.object().addChild("droppos3", {spread, y});
}

// The shadow and the figure hang on "Body", while the gauge and the warning hang on the enemy
// itself, so a flinch of the body leaves the signs still.
void addLook(enemyAI& enemy, const Content& row, float soil) {
  const Vec2 size = row["size"].as<Vec2>();
  Object& body = enemy.object().addChild("Body", {0, soil});
  addSprite(body, "Shadow", "actors/shadow", {}, Order::shadow)->object().localScale = {size.x * 0.77f, 1};
  enemy.anim = addFigure(body.addChild("Figure"), "creatures/" + row["picture"].as<std::string>(),
                         "vyr1/creatures/" + row["clips"].as<std::string>(), Order::creature);
  enemy.figure = enemy.anim->object().get<Sprite>();
  enemy.onHurt = [&body] { flinch(body); };
  enemy.effect1 = effectTemplate("effect1", "effects/hit_bullet", "effects/burst");
  enemy.effect2 = effectTemplate("effect2", "effects/hit_stone", "effects/burst");

  // For a creature 2 high whose soil is at -1, the gauge sits at 1.4 and the warning at 1.6.
  const float top = soil + size.y + 0.4f;
  Object& signs = addSigns(enemy.object(), "Canvas", top);
  enemy.slider = ui::gauge(signs, "enemyGuage_Base", {{}, {size.y > 3 ? 150.f : 84.f, 12}}, ui::amber);
  enemy.warning = enemy.object().addChild("warning", {0, top + 0.2f});
  addFigure(*enemy.warning, "effects/warning", "effects/warning", Order::sign);
  enemy.warning->setActive(false);
  // Over the player too, whose head they would lie on as the creature comes beside him.
  enemy.object().add<OnScreen::SignsClearOfButtons>(signs, enemy.slider, enemy.warning)->alsoOver =
      playerFigure;
}

// Captures only the kind, by value, so the template stays usable whatever becomes of the creature
// that throws it. The kind picks the picture, the clips and the burst together.
Template ballTemplate(enemyAttackBall::Kind kind) {
  return {"ball", [kind](Object& object) {
            const bool ember = kind == enemyAttackBall::Kind::Ember;
            object.add<Shape>(Vec2{0.4f, 0.4f});
            const Ref<enemyAttackBall> ball = object.add<enemyAttackBall>();
            ball->kind = kind;
            ball->effect = effectTemplate("burst", ember ? "vyr1/field/ember_burst" : "vyr1/field/ice_burst",
                                          "vyr1/burst");
            enemyattack::attachTo(
                *addFigure(object, ember ? "vyr1/field/ember" : "vyr1/field/ice_ball",
                           ember ? "vyr1/creatures/hotm_ball" : "vyr1/creatures/coldm_ball", Order::effect),
                object);
          }};
}

void equipWoo(enemyAI& woo) {
  woo.object().add<enemyeffect>()->ef1 =
      effectTemplate("wooAttackParticle", "vyr1/field/howl", "vyr1/howl", {-1, 0.85f});
  // Wraps the handler that addLook has set: the copy in `flinches` runs first, and the burst
  // follows only when no life is left. If addLook ran later, it would overwrite this wrapper and
  // the burst would be lost.
  woo.onHurt = [&woo, flinches = woo.onHurt] {
    flinches();
    if (woo.enemyHP > 0) return;
    Object& burst =
        effectTemplate("wooBlood", "vyr1/field/woo_burst", "vyr1/burst").instantiate(woo.object().position());
    burst.localScale = {2, 2};
    burst.destroyAfter(1);
  };
}

// Needs addLook to have run, since it takes over `figure` and finds the signs by the name "Canvas"
// given there.
void equipNoppo(enemyAI& enemy, Vec2 size) {
  enemy.object().add<IsRendered>()->size = size;
  const Ref<noppo> rules = enemy.object().add<noppo>();
  rules->figure = enemy.figure;
  rules->canvas = enemy.object().findChild("Canvas");
  rules->itaiObj = {"itai", [](Object& body) { body.add<Sprite>("vyr1/field/body_bag", Order::effect); }};
}

// Woo and noppo return from the switch; the other kinds break out of it and reach the check for a
// third leg at the end.
void equip(enemyAI& enemy, Vec2 size) {
  Object& object = enemy.object();
  switch (enemy.enemyKind) {
    case EnemyKind::uneune:
    case EnemyKind::eye:
      break;
    case EnemyKind::woo:
      return equipWoo(enemy);
    case EnemyKind::noppo:
      return equipNoppo(enemy, size);
    case EnemyKind::coldm:
      object.add<enemyeffect>()->attackObj = ballTemplate(enemyAttackBall::Kind::Ice);
      break;
    case EnemyKind::hotm:
      object.add<enemyeffect>()->attackObj = ballTemplate(enemyAttackBall::Kind::Ember);
      break;
    case EnemyKind::iBM:
      object.addChild("iBMcol").add<IsRendered>()->size = size;
      // The lamp has to exist in this kind's figure, whereas the leg below is looked for and may
      // be missing.
      object.findChild("lamp")->setActive(false);
      break;
  }
  if (const Ref<Object> leg = object.findChild("leg_third")) leg->setActive(true);
}

// The order counts: tune sets the kind that equip switches on, and addLook sets the animator,
// figure and hurt handler that equip and attachTo use. A creature of height 3 with its centre at
// 1.5 has its soil at -1.5, so its shape is centred on 0 and reaches exactly down to the soil.
void buildCreature(Object& object, const Content& row, Facing facing) {
  const Vec2 size = row["size"].as<Vec2>();
  const float soil = -row["centre"].as<float>();
  object.tag = "enemy";
  object.add<Shape>(size, Vec2{0, soil + size.y / 2});
  enemyAI& enemy = *object.add<enemyAI>();
  enemy.muki = facing;
  tune(enemy, row);
  addDrops(enemy, row, soil);
  addLook(enemy, row, soil);
  equip(enemy, size);
  enemyattack::attachTo(*enemy.anim, object);
}

// Lifts the creature by its centre height; buildCreature takes the same height off again to find
// the soil.
Vec2 standingAt(const FieldContext& field, const Content& row, float x) {
  return field.soilAt(x) + Vec2{0, row["centre"].as<float>()};
}

void place(const FieldContext& field, const Area::Placed& placed) {
  const Content row = rowOf(placed.what);
  const Facing facing = field.area.creatureFacing;
  const Vec2 at = standingAt(field, row, placed.x);
  if (!row.has("code")) return void(addCreature(field, placed.what, placed.x));
  const Ref<enemypoint> point = Scene::create("enemypoint", at).add<enemypoint>();
  point->enemytag = field.area.tagOf(row["code"].as<std::string>(), placed.ordinal);
  // Copies the row and the facing into the template, because `field` lives only while the scene is
  // being built and the creature may be made after that.
  point->enemyObj = {placed.what, [=](Object& object) { buildCreature(object, row, facing); }};
}

}  // namespace

Ref<enemyAI> addCreature(const FieldContext& field, const std::string& kind, float x) {
  const Content row = rowOf(kind);
  Object& creature = Scene::create(kind, standingAt(field, row, x));
  buildCreature(creature, row, field.area.creatureFacing);
  return creature.get<enemyAI>();
}

// A creature at x 20 gets a stop at 17 against going left and one at 23 against going right.
// Unlike the walls at the ends of an area, these stay without a tag.
void buildCreatures(const FieldContext& field) {
  for (const Area::Placed& placed : field.area.creatures) {
    place(field, placed);
    for (const Facing side : {Facing::Left, Facing::Right}) {
      addStop(field.area.standingAt(placed.x + sign(side) * wanderReach), side, stoppoint::Kind::Wall);
    }
  }
}

}  // namespace VYR1
