#pragma once

#include "common/item_grid.h"
#include "vyr2/items/item_list.h"

namespace VYR2 {

// One material of the repair screen.
struct RepairData {
  Ref<Label> haveCountText, needCountText, createCountField;
  Ref<Object> selectButton, popup, errorText, doneMark, frameEffect;
  Ref<Slider> progress;
  int haveCount = 0, needCount = 0;

  int deliverable() const { return std::min(haveCount, needCount); }
};

// Takes deliveries of the six materials until the ship is whole.
class RepairController : public Component {
 public:
  enum class Kind { Yarn, Mine, LavaStone, Shell, BlueStone, RedStone };
  static constexpr int kindCount = 6;

  static ItemList itemOf(Kind kind);
  static int GetRepairPercent();

  std::vector<RepairData> repairDatas;  // in the order of `Kind`
  Ref<Object> shipObj;                  // the repaired ship, drawn over the wreck
  Ref<Label> percentText;
  Ref<Slider> percentGauge;
  Ref<Object> repairParticle, repairPopup, touchBanImage;
  AlertBox alert;

  void SelectButton(Kind selected);
  void PlusButton() { stepTo(setCount + 1); }
  void MinusButton() { stepTo(setCount - 1); }
  void MaxButton() { stepTo(row().deliverable()); }
  void SetButton();
  void AlertClose();

  void start() override;
  void update() override;

 private:
  RepairData& row() { return repairDatas[static_cast<size_t>(kind)]; }
  void stepTo(int count);
  void SettingView();
  void closePopups();
  void reportProgress();
  void complete();

  Kind kind = Kind::Yarn;
  int setCount = 1;
  bool buttonTouchFlag = true;
};

}  // namespace VYR2
