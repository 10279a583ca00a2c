#pragma once

#include "platform/scene/object.h"

namespace VYR1 {

// The inside of the ship. Each visit shows one of its three panels.
class characterset : public Component {
 public:
  enum class Mode { Upgrade = 0, Processing = 1, Warehouse = 2 };

  static constexpr const char* sceneName = "characterset";
  // The seconds for which a panel's effect plays before its result shows.
  static constexpr float resultDelay = 0.5f;
  // Set it before loading the scene.
  static inline Mode mode = Mode::Warehouse;

  Ref<Object> kyoka, kakou, souko;

  // Redraws the panel that is showing, if any, after the item table was changed from elsewhere.
  static void refreshPanel();

  void start() override;
};

// The tab bar. A tab loads the scene again, which drops whatever was chosen on the panel.
class kakou_kyouka : public Component {
 public:
  void kakou() { switchTo(characterset::Mode::Processing); }
  void kyouka() { switchTo(characterset::Mode::Upgrade); }
  void souko() { switchTo(characterset::Mode::Warehouse); }

 private:
  void switchTo(characterset::Mode mode);
};

// The way back outside.
class close : public Component {
 public:
  void Close();

 private:
  bool btntouchflag = true;
};

}  // namespace VYR1
