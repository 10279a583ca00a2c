/*
 * Lets the player gather bag rows in a list and sends them to the chest together. Until
 * `SendButton`, the buttons change the lists and not the stock, so closing the window moves
 * nothing.
 */
#include "vyr2/items/drone_window.h"

#include "common/language.h"
#include "platform/ui/label.h"
#include "vyr2/core/se_controller.h"

namespace VYR2 {

void DroneWindow::onEnable() {
  titleText->text = tr("倉庫に送るアイテムを選んでください", "Please select the items to send to the Chest");
  begin(bagRows());
}

void DroneWindow::AllAddButtonPush() {
  SEController::SetSE(Sound::PickUp);
  // The list is replaced and not added to, so rows chosen before are not counted twice.
  addItemDataList = bagRows();
  sourceItemDataList.clear();
  RemoveDetails();
  refresh();
}

void DroneWindow::SendButton() {
  SEController::SetSE(Sound::Confirm);
  ItemManager::moveToChest(chosen());
  object().setActive(false);
}

void DroneWindow::CloseButton() {
  SEController::SetSE(Sound::Back);
  object().setActive(false);
}

}  // namespace VYR2
