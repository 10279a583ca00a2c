#pragma once

#include "platform/scene/scene.h"
#include "vyr1/items/item_table.h"
#include "vyr1/world/facing.h"

class Animator;
class Slider;
class Sprite;

namespace VYR1 {

NAMED_ENUM(EnemyKind, uneune, woo, eye, coldm, hotm, noppo, iBM);

// A creature. It watches the player along x, chases, takes hits, dies and drops items.
class enemyAI : public Component {
 public:
  enum class Mode { Standby, Alert, Attack, Dead };
  struct DROP {
    ItemId id;
    Template dropitem;
    int dropprobability = 0;  // percent
  };

  EnemyKind enemyKind = EnemyKind::uneune;
  Mode mode = Mode::Standby;
  Facing muki = Facing::Left;
  float discover = 10, lose = 10, attackrange = 3;
  float speed = 0.05f;
  int enemyHP = 100;
  int hitpoint = 1;  // the life that a noppo drains each frame
  std::vector<DROP> drop;
  Ref<Object> droppos1, droppos2, droppos3;

  Ref<Animator> anim;
  Ref<Sprite> figure;
  Ref<Object> warning;
  Ref<Slider> slider;
  Template effect1, effect2;  // of a shot and of a stone
  Action onHurt;

  // It leaves woo blood on its killer, and ignores whoever smells of it.
  bool isWooKin() const { return enemyKind == EnemyKind::woo || enemyKind == EnemyKind::iBM; }
  void knife();

  void start() override;
  void update() override;
  void onContactStay(Object& other) override;

 private:
  enum class Wander { Undecided = -1, Stand = 0, Right = 1, Left = 2 };

  bool isNoppo() const { return enemyKind == EnemyKind::noppo; }
  void chooseMode();
  void notice();
  void rug() { mode = Mode::Standby; }
  void chase();
  void standBy();
  void wander();
  void strike();
  void drainLife();
  void setMotion(bool moving, bool attacking);
  void face(Facing facing);

  void takeProjectile(Object& projectile, int damage, const Template& effect, float effectSeconds);
  void takeDamage(int damage);
  void dethEnemy();
  void fadeAway();
  void itempop();
  void dropAt(Vec3 place) const;

  float X = 1000;  // from it to the player
  Wander taikimode = Wander::Undecided;
  bool _attackflag = false;  // the knife has struck it
  float _fadeout = 1;
  int _fadecnt = 0;
};

}  // namespace VYR1
