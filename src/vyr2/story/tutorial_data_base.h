#pragma once

#include <vector>

#include "common/language.h"
#include "platform/io/content.h"
#include "vyr2/story/tutorial_kind.h"

namespace VYR2 {

// One page.
struct TutorialData {
  Text title;
  float fontSize;
  Text description;
  // Shown in red under the description.
  Text important;
  // The pieces of its picture, which the window's builder puts together.
  Content image;
};

// A file of content/vyr2/tutorials/.
struct TutorialDataBase {
  TutorialKind tutorialKind = TutorialKind::None;
  Text alertTitle;
  std::vector<TutorialData> dataList;

  static const std::vector<TutorialDataBase>& all();
};

}  // namespace VYR2
