#pragma once

#include "support/vyr1_game.h"
#include "vyr1/items/inventory.h"
#include "vyr1/story/message.h"
#include "vyr1/story/saved_numbers.h"
#include "vyr1/story/set_story.h"

namespace VYR1 {

// The field, with some steps of the story still to come.
class StoryGame : public Vyr1Game {
 public:
  explicit StoryGame(std::initializer_list<STORYKEY> untold = {}, HarnessOptions options = {.english = true})
      : Vyr1Game(std::move(options)) {
    for (const STORYKEY key : untold) SaveData::Remove(StoryKeyHelper::getKey(key));
  }

  static bool speaking() { return Message::instance && Message::instance->showing(); }
  bool asking() const { return control("select1BtnTap").has_value(); }
  void tapOn() { tap(Vec2{569, 170}); }
  bool awaitMessage() { return waitFor(speaking, 120); }

  // Taps through the next message, up to its end or its choice. Gives the number of its set.
  int read() {
    if (!awaitMessage()) return 0;
    const int set = SetStory::messageNumber;
    for (int taps = 0; speaking() && !asking() && taps < 100; ++taps) tapOn();
    return set;
  }

  // Takes a crewman's record, which opens it, and closes it again.
  void findRecord(ItemId record) {
    Inventory::itemupdate(record, Inventory::Change::Add);
    tapWhenShown("closeRecord");
  }
};

}  // namespace VYR1
