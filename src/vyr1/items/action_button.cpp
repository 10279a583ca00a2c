#include "vyr1/items/action_button.h"

#include "common/sound_players.h"
#include "platform/motion/animator.h"
#include "platform/ui/slider.h"
#include "vyr1/items/item_log.h"
#include "vyr1/items/vein.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/field_buttons.h"
#include "vyr1/world/player.h"

namespace VYR1 {
namespace {

constexpr int framesPerDig = 60, framesPerClink = 25;

// Both put the digger in his pose and give him, or else nobody if he cannot dig now.
Ref<Mover> digFromBuggy() {
  const Ref<buggy> car = buggy::instance;
  if (!car) return {};
  car->anim->setBool("run", false);
  car->anim->setBool("idling", true);
  car->driveParticle->setActive(false);
  return car;
}

Ref<Mover> digOnFoot() {
  const Ref<move> player = move::instance;
  if (!player || player->attacking() || player->anim->getBool("death")) return {};
  player->anim->setBool("pickel", true);
  player->anim->setBool("move", false);
  return player;
}

void stopDigging() {
  const Ref<Mover> digger = playerRides() ? Ref<Mover>(buggy::instance) : Ref<Mover>(move::instance);
  if (!digger) return;
  digger->anim->setBool("pickel", false);
  digger->slider1->setActive(false);
}

}  // namespace

void btnScript::getItaiBtnDown() {
  // The record would open over a message, and the first of them to end would free the player.
  if (move::movemode == MoveMode::Dying || playerHeld()) return;
  isPressing = true;
  if (std::exchange(_pressbtnmode, Held::Collect) == Held::Collect) return;
  itemlog::itemstring(ItemId::Body, object().parent());
}

void btnScript::getItaiBtnUp() { thisDisable(); }

void btnScript::pickelBtnDown() {
  if (move::movemode == MoveMode::Dying) return pickelBtnUp();
  isPressing = isPickel = true;
  _pressbtnmode = Held::Dig;
  if (const Ref<Mover> digger = playerRides() ? digFromBuggy() : digOnFoot()) count(*digger);
}

void btnScript::count(Mover& digger) {
  if (++_pickelP % framesPerClink == 0) setSE::SE(setSE::Pickaxe);
  digger.slider1->setActive(true);
  digger.slider2->setValue(static_cast<float>(_pickelP));
  if (_pickelP < framesPerDig) return;
  _pickelP = 0;
  vein->get();
}

void btnScript::pickelBtnUp() { thisDisable(); }

void btnScript::thisDisable() {
  _pickelP = 0;
  isPressing = isPickel = false;
  if (std::exchange(_pressbtnmode, Held::Nothing) == Held::Dig) stopDigging();
}

void btnScript::onContactEnter(Object& other) {
  if (other.name == "character") beside = true;
}

void btnScript::onContactExit(Object& other) {
  if (other.name == "character") beside = false;
}

// Switched off, its button is hidden at once, so it has to rise anew when it is back.
void btnScript::onDisable() {
  thisDisable();
  offered = false;
}

void btnScript::update() {
  const bool nearest = beside && nearestBeside();
  if (nearest == offered) return;
  offered = nearest;
  nearest ? show() : hide();
}

bool btnScript::nearestBeside() const {
  const Ref<move> player = move::instance;
  if (!player) return false;
  const auto distance = [&](const btnScript& button) {
    return std::abs(button.object().x() - player->object().x());
  };
  const std::vector<Ref<btnScript>> buttons = Scene::findAll<btnScript>();
  const auto nearest = std::ranges::min_element(buttons, {}, [&](const Ref<btnScript>& button) {
    return button->beside ? distance(*button) : std::numeric_limits<float>::max();
  });
  return nearest->get() == this;
}

// A lasting vein's button leans to the side that the player comes from.
void btnScript::show() {
  const bool leans = vein && vein->kind == koumyaku::Kind::Renewable;
  setShown(*ani, !leans ? "" : move::instance->muki == Facing::Left ? "R" : "L", true);
}

void btnScript::hide() {
  for (const char* side : {"", "L", "R"}) setShown(*ani, side, false);
}

}  // namespace VYR1
