/*
 * Builds the player's character: the shape it collides with, a body with the animated figure, a
 * shadow, two auras, the reaction to blows and the weapons. buildPlayer adds the figure early,
 * because its animator carries the behaviours that flinchWhenHurt and arm attach afterwards. The
 * weapons hold templates for shots, stones and slashes, so those objects are described here and
 * built later.
 */
#include "vyr1/world/player.h"

#include "platform/motion/animator.h"
#include "platform/render/sprite.h"
#include "platform/scene/shape.h"
#include "scenes/kit/stagecraft.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr1/world/field_kit.h"
#include "scenes/vyr1/world/field_parts.h"
#include "vyr1/world/clip_timing.h"
#include "vyr1/world/vitals.h"
#include "vyr1/world/weapons.h"

namespace VYR1 {
namespace {

// The character's origin lies above the ground by standingHeight; the body and the auras are
// lowered by that much to stand on it.
constexpr Vec2 feet{0, -standingHeight};
constexpr float shotSpeed = 10, stoneSpeed = 5;
// A shot grows by its first length each frame, and thins by 0.15 of this.
constexpr float shotThickness = 6;

void buildShot(Object& shot) {
  shot.localScale = {1, shotThickness};
  // The height is divided by shotThickness because the object's scale multiplies it again: 0.4 / 6
  // * 6 gives 0.4. The picture cancels the same factor with its own scale, so a change to
  // shotThickness leaves both as tall as before.
  shot.add<Shape>(Vec2{0.1f, 0.4f / shotThickness});
  addSprite(shot, "Picture", "effects/bullet", {}, Order::effect)->object().localScale = {0.25f,
                                                                                          1 / shotThickness};
  shot.add<bullet>()->speed = shotSpeed;
}

void buildStone(Object& stone) {
  stone.add<Shape>(Vec2{0.4f, 0.4f});
  stone.add<Sprite>("effects/stone", Order::effect);
  stone.add<bullet>()->speed = stoneSpeed;
}

Object& addEmptyNotice(Object& character) {
  Object& notice = addSigns(character, "empty_pop", 1.75f);
  ui::image(notice, "Bubble", "effects/empty");
  ui::label(notice, {.at = {0, 44}, .text = "EMPTY", .color = ui::amber, .bold = true, .shadow = true});
  notice.setActive(false);
  return notice;
}

// The muzzle is looked up once, here, and kept by the behaviour, so it must exist before this
// runs.
void arm(Object& character, Animator& animator) {
  const Ref<attack> weapons = character.add<attack>();
  weapons->bullet1 = {"bullet1", buildShot};
  weapons->bullet3 = {"bullet3", buildStone};
  weapons->knife = effectTemplate("knife", "effects/slash", "effects/slash", {0, 0.1f});
  weapons->pos1 = character.addChild("pos1", {0.85f, 0.15f});
  weapons->pos3 = character.addChild("pos3", {0.4f, 0.5f});
  weapons->empty = addEmptyNotice(character);
  animattack::attachTo(animator, weapons);
  animator.addBehaviour("attack1", [muzzle = character.findChild("muzzle")](Animator& playing) {
    // Once the clip is past 0.5 the tint is left alone. Until then it is set on each call, so a
    // change of emptyFlag still takes effect.
    if (!isPast(playing, 0.5f)) muzzle->tint.a = battery::emptyFlag ? 0 : 1;  // no flash without a shot
  });
}

Object& addAura(Object& character, std::string name, Picture picture) {
  Object& aura = character.addChild(std::move(name), feet);
  aura.add<Sprite>(picture, Order::player + 1);
  aura.setActive(false);
  return aura;
}

// A blow does not interrupt an attack, so it shows on the body as a whole.
void flinchWhenHurt(Animator& animator, Object& body) {
  // The flag is shared so that copies of the behaviour see the same last state. It turns a lasting
  // "damage" into one flinch: false, true, true, false flinches at the first true alone.
  animator.addBehaviour("", [&body, was = std::make_shared<bool>()](Animator& playing) {
    const bool hurt = playing.getBool("damage");
    // The exchange has to come first. Were hurt tested first, a false would skip the exchange, the
    // flag would stay true and later blows would cause no flinch.
    if (!std::exchange(*was, hurt) && hurt) flinch(body);
  });
}

}  // namespace

Ref<move> buildPlayer(const Area& area) {
  Object& character = Scene::create("character");
  character.add<Shape>(Vec2{1, 1.8f});
  const Ref<move> player = character.add<move>();
  equipMover(*player, area, 1.3f, "vyr1/field/footprint");

  Object& body = character.addChild("Body", feet);
  player->anim = addFigure(body.addChild("Figure"), "actors/astronaut", "vyr1/player", Order::player);
  // Searches below the body, so it must follow addFigure, which fills that branch.
  player->figure = body.getInChildren<Sprite>();
  player->shadow = addSprite(character, "character_shadow", "vyr1/field/shadow", {}, Order::shadow);
  player->setVisible(true);
  player->wooEf = addAura(character, "wooEf", "vyr1/field/woo_blood");
  player->noppoEf = addAura(character, "noppoEf", "vyr1/field/dizziness");
  player->noppoEf->add<Animator>("vyr1/waver")->speed = 6;
  flinchWhenHurt(*player->anim, body);
  arm(character, *player->anim);
  return player;
}

}  // namespace VYR1
