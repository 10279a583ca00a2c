#pragma once

#include "platform/scene/object.h"

class Button;

namespace VYR1 {

class Inventory;

// The menu window with its four tabs. It stands on "MainCanvas".
class itembtn : public Component {
 public:
  enum class Tab { Bag = 0, Tools = 1, Status = 2, Settings = 3 };

  Ref<Object> itemwin;  // "menu"
  std::vector<Ref<Button>> menuBtn;
  // The frame of the bag and the tools, the status page and the settings page.
  Ref<Object> itemmenu1, itemmenu2, itemmenu3;
  Ref<Object> main, other;
  // The popups and further windows that go when the menu does.
  std::vector<Ref<Object>> itemmenu5;
  Ref<Inventory> bag;

  bool isOpen() const { return itemwin->activeSelf(); }
  // The menu button: opens or closes.
  void itemlistshow();
  // Closes with its sound, and frees the player.
  void close();
  // Closes silently, and leaves the player locked.
  void GameOverClose();
  void act(Tab tab);
  // The same, without the sound.
  void showTab(Tab tab);
};

}  // namespace VYR1
