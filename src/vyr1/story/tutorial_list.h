#pragma once

#include <optional>

#include "platform/io/content.h"

namespace VYR1 {

// A page of content/vyr1/tutorials.yaml.
struct TutorialPage {
  // Unlike a `Text`, it may be empty in English.
  struct Words {
    std::string ja, en;

    static Words fromContent(const Content& node);
    const std::string& get() const;
  };

  // The pages that alerts announce. The numbers are saved.
  static constexpr int gathering = 0, combat = 1, vitals = 4, map = 5, radar = 7, warp = 8, rewards = 12;

  Words title;
  Words shortTitle;  // for the alert and the terminal's list
  Words body, footnote;
  bool listed = true, announced = false;
  std::optional<int> previous, next;
  // The pieces of its picture, which the window's builder puts together.
  Content picture;

  static TutorialPage fromContent(const Content& row);
  // Null for an unknown number.
  static const TutorialPage* find(int number);
};

struct TutorialList {
  // The title of that page's alert, if it has one. The page becomes the one on offer.
  static std::string getTutorialList(int tutorialNumber);
};

}  // namespace VYR1
