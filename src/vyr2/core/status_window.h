#pragma once

#include "platform/scene/object.h"

class Image;
class Label;

namespace VYR2 {

// The menu's status page; it fills itself each time that it is shown.
class StatusWindow : public Component {
 public:
  struct LevelRow {
    // One for each upgrade that can be bought.
    std::vector<Ref<Object>> segments;
    Ref<Label> levelText;

    void show(int level, int firstLevel, int lastLevel) const;
  };

  LevelRow battery, life, knife, buggy;
  Ref<Label> deadCountText, mapCompText, buddyNameText;
  Ref<Image> buddyImage;

  void onEnable() override;

 private:
  void offerBuggyReset();
};

}  // namespace VYR2
