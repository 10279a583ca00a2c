#pragma once

#include "playthrough/pilot.h"
#include "playthrough/vyr1/route.h"
#include "vyr1/items/item_table.h"

namespace VYR1 {

class enemyAI;
class koumyaku;

// Whatever he was doing is over: he has woken at the ship without his bag, or an ending has begun.
struct SentHome {};
struct EndingBegan {};

// What a player does in the field. Every action first sits through any message, window or game over, and
// eats and recharges when that is due.
class Surveyor {
 public:
  explicit Surveyor(Pilot& pilot);

  // The button with which he answers the next question of the story.
  std::string answer = "select1BtnTap";

  // surveyor.cpp
  void carryOn();
  // One press that moves a message on, or closes a window.
  void readOn();
  void idle(float seconds);
  // Taps these controls in turn. False if a message or a game over has come between.
  bool pushInTurn(const std::vector<std::string>& controls);
  // Opens the menu and uses the item; `then` are the controls that answer what it opens.
  bool use(ItemId id, const std::vector<std::string>& then = {});
  void readTutorials();

  // travel.cpp
  static Place here();
  // Within the area. False if he was stopped short.
  bool walkTo(float x);
  void goTo(Place target);
  // Fetches the buggy from wherever it stands, and charges it if it is low.
  void mount();
  // Drives to the nearest cell of that region which the map lacks. False if there is none.
  bool mapNextCell(std::string_view scenePrefix);

  // gathering.cpp
  // Hunts, digs and picks up through the present area, while there is room in the bag.
  void harvest();
  void collectBody(Place place);

 private:
  void waitForControl();
  void answerGameOver();
  void keepAlive();

  void stepToward(float x);
  void takeExit(const Area::Exit& exit);

  void fight(Ref<enemyAI> creature);
  void dig(Ref<koumyaku> vein);
  void pickUp(Ref<Object> thing);

  Pilot& pilot_;
};

// The largest battery pack in the bag.
std::optional<ItemId> bestPack();

}  // namespace VYR1
