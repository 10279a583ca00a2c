#pragma once

#include <array>

#include "common/item_grid.h"
#include "vyr2/items/item_list.h"

namespace VYR2 {

struct Upgrade;

// Raises the levels of life, battery, knife and buggy in exchange for materials.
class UpgradeController : public Component {
 public:
  NESTED_NAMED_ENUM(Mode, Life, Battery, Knife, Buggy);

  struct CostRow {
    Ref<Object> row, errorText;
    Ref<Label> countText;
  };

  // One tab.
  struct Pane {
    Ref<Button> button;
    Ref<Object> detail, upgradeButton;
    Ref<Label> levelText, detail_levelText, detail_Text;
    // The first child of a segment is its link to the next.
    std::vector<Ref<Object>> levelGuageList;
    std::vector<CostRow> costRows;
  };

  std::array<Pane, 4> panes;  // in the order of `Mode`
  std::vector<std::pair<ItemList, Ref<Label>>> haveItemTexts;
  Ref<Object> popup;
  Ref<Label> popup_kindText, popup_levelText_before, popup_levelText_after, popup_expText;
  Color button_defaultTextColor, button_forcusTextColor;
  Color detail_defaultTextColor, detail_erroroTextColor;

  void TabButtonPush(Mode tab);
  void UpgradeButtonPush();
  void ClosePopup();

  void start() override { show(Mode::Life); }

 private:
  void show(Mode tab);
  void SettingHaveItem() const;
  void fillPane(const Pane& pane, const Upgrade& upgrade) const;
  void fillCosts(const Pane& pane, const Upgrade& upgrade) const;
  void showResult(const Upgrade& upgrade) const;

  Mode mode = Mode::Life;
  bool buttonTouchFlag = true;
};

}  // namespace VYR2
