/*
 * Carries out the three attacks and the flight of what they launch. The attack animations call
 * attack1 to attack3 at a fixed point of each loop, and these act on the player's nearest object,
 * move::nearObj. The knife hits that target directly, whereas shots and stones are separate
 * objects that take their course from it once, in bullet::start. A weapon that has run out ends in
 * showEmpty.
 */
#include "vyr1/world/weapons.h"

#include "common/sound_players.h"
#include "common/system_script.h"
#include "vyr1/items/inventory.h"
#include "vyr1/items/main_status.h"
#include "vyr1/items/weapon_button.h"
#include "vyr1/world/clip_timing.h"
#include "vyr1/world/enemy.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"
#include "vyr1/world/vitals.h"

namespace VYR1 {
namespace {

constexpr int shotCost = 20;
constexpr float emptyNoticeSeconds = 2;
constexpr float slashReach = 0.8f, slashSeconds = 0.3f;
constexpr float projectileSeconds = 15;
constexpr Vec2 shotStretch{1, -0.15f};

struct Firing {
  const char* state;
  float point;
  void (attack::*fire)();
};

constexpr Firing firings[] = {{"attack1", 0.7f, &attack::attack1},
                              {"attack2", 0.6f, &attack::attack2},
                              {"attack3", 0.6f, &attack::attack3}};

Ref<Object> target() { return move::instance->nearObj; }

}  // namespace

void animattack::attachTo(Animator& animator, Ref<attack> weapons) {
  for (const Firing& firing : firings) {
    onceEachLoop(animator, firing.state, firing.point, [=] {
      // Checked when the animation reaches the point, not when attaching, so the callback does
      // nothing while another game version is set.
      if (SystemScript::gameVersion == SystemScript::GameVersion::VYR1) (*weapons.*firing.fire)();
    });
  }
}

void attack::start() {
  mainstatus::MAXKnife =
      std::clamp(SaveData::GetInt(keyOf(KEY::initKnifeLevel), 1), 1, mainstatus::highestKnifeLevel);
}

void attack::attack1() {
  if (battery::emptyFlag) return showEmpty();
  setSE::SE(setSE::Gun);
  // The sound comes even without a target, but no shot leaves and no charge is spent.
  if (!target()) return;
  bullet1.instantiate(pos1->position());
  // The loss stops at 0, so a charge of 10 still pays for one last shot.
  battery::BatteryDM(shotCost);
}

void attack::attack2() {
  setSE::SE(setSE::Knife);
  if (!target()) return;
  target()->get<enemyAI>()->knife();
  const Facing facing = move::instance->muki;
  Object& slash = knife.instantiate(object().position() + Vec3{sign(facing) * slashReach, 0});
  slash.turned = facing == Facing::Left;
  slash.destroyAfter(slashSeconds);
}

void attack::attack3() {
  if (!target()) return;
  if (itemlist::held(ItemId::Stone)) {
    setSE::SE(setSE::Throw);
    bullet3.instantiate(pos3->position());
    Inventory::itemupdate(ItemId::Stone, Inventory::Change::Remove);
  }
  // Asked again after the throw: the last stone, or having had none, switches to the second weapon
  // and shows the notice.
  if (itemlist::held(ItemId::Stone)) return;
  weaponbtn::weapon2();
  weaponbtn::stone = false;
  showEmpty();
}

void attack::showEmpty() {
  // A notice already showing keeps its first timer, so repeated calls neither prolong it nor start
  // another.
  if (empty->activeSelf()) return;
  empty->setActive(true);
  after(emptyNoticeSeconds, [this] { rug(); });
}

void attack::rug() { empty->setActive(false); }

void bullet::start() {
  if (!target()) return del();
  // Fixed at launch, so the flight doesn't follow a target that moves away.
  pos = (target()->position() - object().position()).xy();
  object().turned = pos.x < 0;
  after(projectileSeconds, [this] { del(); });
}

void bullet::update() {
  // At a speed of 1 the target's place is reached after 100 frames, however far it was.
  object().translate(pos / 100 * speed);
  if (object().name != shotName) return;
  // Only shots change shape: from a height of 1, seven frames take off 1.05 and the shot is
  // removed.
  object().localScale += shotStretch;
  // Thinned to nothing; left alone it would turn inside out and grow over the whole field.
  if (object().localScale.y <= 0) del();
}

}  // namespace VYR1
