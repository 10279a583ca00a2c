#pragma once

#include "common/save_data.h"
#include "support/vyr2_game.h"
#include "vyr2/core/save_data_manager.h"
#include "vyr2/core/save_key.h"
#include "vyr2/story/event_flag.h"

namespace VYR2 {

using G = GameManager;

// A quiet new game, standing alone in an area, with short cuts to the menus.
class FieldGame : public Vyr2Game {
 public:
  explicit FieldGame(AreaList area = AreaList::BaseCamp, std::optional<float> x = {},
                     HarnessOptions options = {})
      : Vyr2Game(std::move(options)) {
    quietStory();
    enter(area, x);
    clearCreatures();
  }

  // "Bag", "Tool", "Status" or "Settings".
  void openMenu(const std::string& tab) {
    tap("MenuButtonTap");
    tap(tab + "Tab");
  }

  // For a control that is still sliding or fading in.
  void tapWhenShown(const std::string& name) {
    ASSERT_TRUE(waitFor([&] { return control(name).has_value(); }, 600)) << name;
    wait(20);
    tap(name);
  }

  bool waitForState(GameState state) {
    return waitFor([state] { return G::gameState == state; }, 600);
  }
};

}  // namespace VYR2
