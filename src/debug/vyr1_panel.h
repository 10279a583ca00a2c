#pragma once

#include "debug/number_field.h"
#include "platform/scene/object.h"
#include "vyr1/items/upgrade_track.h"
#include "vyr1/world/areas.h"

class Button;
class Dropdown;
class Label;
class Toggle;

namespace VYR1 {

// The developer panel of episode 1. Every change goes to the store at once; most show after the next
// scene load.
class debag : public Component {
 public:
  struct AreaToggle {
    const Area* area;
    Ref<Toggle> toggle;
  };

  // The field scenes, the base first and each region's cave last.
  static std::vector<const Area*> areasInOrder();

  Ref<Object> DebugWindow, Debug1, Debug2;
  Ref<Dropdown> drop_itemlist, drop_scenelist, drop_buggyscenelist;
  NumberField field_itemnum, field_batterylevel, field_lifelevel, field_knifelevel;
  Ref<Button> sceneLeftBtn, sceneRightBtn;
  Ref<Label> mapcompText;
  std::vector<AreaToggle> mapToggles;

  void open();
  void close();
  void nextPage();

  void addItem();
  void resetItems();
  void addProcessingMaterials();
  void setLevel(UpgradeTrack::Kind kind);

  void sceneChosen();
  // Enters the chosen scene at that end.
  void warpTo(Facing end);
  void reload();
  void parkBuggy();

  void countMap();
  void toggleAllAreas();
  void setMap();
  void resetMap();
  void resetPins();

  void resetTutorials();
  void resetStory();
  void viewEnding(int ending);
  void resetAll();

 private:
  const NumberField& levelField(UpgradeTrack::Kind kind) const;
  void refreshItems();
  void refreshScenes();
  void refreshMap();
  void showCompletion(int mapcomp);
  std::vector<Cell> chosenCells() const;

  std::vector<ItemId> itemIDList;
};

}  // namespace VYR1
