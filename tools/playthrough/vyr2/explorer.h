#pragma once

#include "playthrough/pilot.h"
#include "vyr2/core/area_plan.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/story/event_flag.h"

namespace VYR2 {

class EnemyController;
class Vein;

// Whatever he was doing is over: he has been brought home without his bag, or an ending has begun.
struct SentHome {};
struct EndingBegan {};

bool flagOn(EventFlagList flag);
int inBag(ItemList kind);
int owned(ItemList kind);

// What a player does in the field. Every action first sits through any story or game over, and eats,
// drinks and recharges when that is due.
class Explorer {
 public:
  explicit Explorer(Pilot& pilot);

  // The answer to any choice that comes up.
  int choice = 0;
  // False to let himself be killed.
  bool caresForHimself = true;

  // explorer.cpp
  void carryOn();
  // One press that moves a script on.
  void readOn();
  void idle(float seconds);
  // False if he was stopped short.
  bool walkTo(float x);
  void goTo(AreaList target);
  void mount();
  void dismount();
  // Walks up to a thing of the story and taps it.
  void visit(const std::string& name);
  void use(ItemList kind, bool onBuggy = false);
  // Whether battery, life or room in the bag would not last for more.
  bool shouldTurnBack() const;

  // gathering.cpp
  void fight(Ref<EnemyController> creature, float seconds);
  // Digs, hunts the kinds given and picks up, through the present area.
  void harvest(const std::vector<EnemyKind>& quarry);

  static float x();

 private:
  void waitForControl();
  void answerGameOver();
  void keepAlive();
  void takeExit(const ExitPlan& exit);
  void stepToward(float x);

  bool fightOffPursuers();
  void dig(Ref<Vein> vein);
  void pickUp(Ref<Object> item);

  Pilot& pilot_;
};

}  // namespace VYR2
