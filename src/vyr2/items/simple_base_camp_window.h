#pragma once

#include "platform/scene/object.h"
#include "vyr2/items/simple_base_camp_data.h"

namespace VYR2 {

class SimpleBaseCampController;
class SimpleBaseCampItemSend;

// The camps' transfer dialogs, and the warp.
class SimpleBaseCampWindow : public Component {
 public:
  Ref<Object> itemSendObj;           // holds the next two
  Ref<Object> itemSendSelectDialog;  // send or receive?
  Ref<SimpleBaseCampItemSend> itemSendWindow;
  // The camp whose warp map or transfer window is open.
  Ref<SimpleBaseCampController> setSimpleBaseCampController;

  void OpenItemSendWindow();
  void SelectSendItemButton();
  void SelectReceiveItemButton();
  void CloseSelectDialog() { CloseItemSend(); }
  void CloseItemSend();
  void CloseItemSend_DoNotSound();
  // Both only hide: the game stays as it is, so neither can serve as a window's one close button.
  void CloseItemSendWindo() { CloseAlertWindow(*itemSendObj); }
  static void CloseAlertWindow(Object& window);

  // Warps if the camps at both ends have the battery for it.
  void WarpButton(const SimpleBaseCampData& target);
  void Warp(const SimpleBaseCampData& target);

  void start() override;
  void update() override;

 private:
  void showTransfer();
  void hideDialogs();
  void refuseWarp(std::string message);
  void HideErrorText();
};

}  // namespace VYR2
