#pragma once

#include "vyr1/items/item_display.h"
#include "vyr1/items/upgrade_track.h"

namespace VYR1 {

// The upgrade panel: the battery or the life under its equipment tab, the knife under its weapon tab.
class kyoka : public Component {
 public:
  using Kind = UpgradeTrack::Kind;

  struct Card {
    UpgradeTrack track;
    Ref<Button> button;
    Ref<Label> levelText;
    std::vector<Ref<Object>> blocks;
    Ref<Object> effect;
  };
  struct MaterialRow {
    ItemId id;
    Ref<Label> have, separator, need;
    Ref<Object> shortage;
  };
  // What lies under a tab.
  struct Window {
    Ref<Object> root;
    Ref<Button> tab;
    Ref<Label> CT, t1, CLV;  // the title, the description and the change of level
    std::vector<MaterialRow> rows;
    Ref<Object> stateObjects;  // hidden at the highest level
  };

  std::vector<Card> cards;  // in the order of `Kind`
  Window soubiWindow, weponWindow;
  std::map<ItemId, Ref<Label>> holdings;
  // Keeps taps from the scene from an upgrade until its popup is closed.
  Ref<Object> guard;
  Ref<Object> popupWindow;
  Ref<Label> kindText, levelBefore, levelAfter, desc;

  void pushB() { choose(Kind::battery); }
  void pushL() { choose(Kind::life); }
  void pushSoubi() { choose(mode); }
  void pushWepon() { choose(Kind::knife); }
  void KYOKA() { upgrade(); }
  void weponKyoka() { upgrade(); }
  void closePopup();

  void refresh() const;

  void start() override { refresh(); }

 private:
  const Card& chosenCard() const { return cards[static_cast<size_t>(chosen)]; }
  void choose(Kind kind);
  void upgrade();
  void openPopup() const;
  void checkGoalList() const;

  Kind chosen = Kind::battery;
  Kind mode = Kind::battery;  // the last choice under the equipment tab
  bool popupflag = false;
  // Saved with the upgrade, since its level never comes again, and announced when the popup closes.
  std::optional<int> newGoal;
};

}  // namespace VYR1
