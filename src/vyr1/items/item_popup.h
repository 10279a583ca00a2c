#pragma once

#include "vyr1/items/item_display.h"

namespace VYR1 {

class itemdrone;
class itemlistpopsuteru;
class itemlistpopuseselect;

// Hides its object at every release of the pointer.
class itenlistpop : public Component {
 public:
  void update() override;
};

// The small popup beside a tapped cell, with its use and discard buttons.
class itemlistpopbtn : public Component {
 public:
  Ref<Button> tukaubtn;
  Ref<Object> suterubtn;
  Ref<itemlistpopsuteru> suterupop;
  Ref<itemlistpopuseselect> selectpop;
  Ref<itemdrone> dronepop;
  AlertBox alertWindow;

  // Prepare it for a bag cell, or for a tool cell.
  void mainnoset(int n);
  void othernoset(int n);
  void showBeside(const Object& cell);
  // Whether the discard popup or the battery popup is open.
  bool isAsking() const;

  void tukau();
  void suteru();

 private:
  void prepare(const itemdata& record);
  // Null once the last piece is gone.
  const itemdata* chosen() const;
  void useMaterial(const itemdata& record) const;
  void useTool(const itemdata& record) const;

  // The item, not its cell: cells shift when a stack is used up.
  ItemId chosenId = ItemId::Ore;
};

}  // namespace VYR1
