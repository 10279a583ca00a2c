/*
 * Shows an item's details and a popup with up to two actions for it. ShowPopup fills the pane that
 * fits the item's category, gives each button its action, then sizes and places the popup. Hiding
 * it, whether after an action, at a release or through closeAll, also empties both panes and takes
 * the focus off its slot.
 */
#include "vyr2/items/popup_manager.h"

#include "common/language.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "vyr2/items/item_display.h"

namespace VYR2 {
namespace {

constexpr float riseAboveSlot = 100;

// A lone button takes the whole width.
void shareRow(Layout& row) {
  const std::vector<Object*>& buttons = row.object().children();
  // A row 300 wide gives two shown buttons 150 each and a lone one 300, so the buttons must be
  // switched on or off before this runs.
  const auto shown = static_cast<float>(std::ranges::count_if(buttons, &Object::activeSelf));
  for (Object* button : buttons) button->size.x = row.object().size.x / shown;
  row.arrange();
}

}  // namespace

void PopupManager::ShowPopup(const ItemDataBase& item, const Choice& first, const Choice& second, Vec2 at,
                             int buttonPos) {
  item.itemCategory == ItemCategory::Normal ? ShowItemData(item) : ShowToolData(item);
  // Shown anew, so that the release that asked for it does not close it.
  popup->setActive(false);
  // An effectID of 0 takes the first button away, whatever the caller offered.
  offer(*popupButton1, item.effectID != 0 ? first : Choice{});
  offer(*popupButton2, second);
  shareRow(*popup->getInChildren<Layout>());

  const bool above = buttonPos != 0;
  popupBackground->localScale.y = above ? -1 : 1;
  popup->setPosition(at);
  if (above) popup->localPosition.y += riseAboveSlot;
  popup->setActive(true);
}

void PopupManager::offer(Button& button, const Choice& choice) {
  button.object().setActive(static_cast<bool>(choice.action));
  button.title->text = choice.title;
  // The action is copied, as the choice belongs to the caller and the click comes later. It runs
  // before HidePopup clears the panes and the focus.
  button.onClick = [this, action = choice.action] {
    action();
    HidePopup();
  };
}

void PopupManager::HidePopup() {
  popup->setActive(false);
  DeleteData();
}

void PopupManager::ShowItemData(const ItemDataBase& item) {
  showItem(itemDetails, item, weightLine(item.itemList));
}

void PopupManager::ShowToolData(const ItemDataBase& item) {
  showItem(toolDetails, item,
           item.itemCategory == ItemCategory::Weapon ? tr("武器", "Weapon") : tr("道具", "Tool"));
}

void PopupManager::DeleteData() {
  itemDetails.clear();
  toolDetails.clear();
  focus(nullptr);
}

void PopupManager::focus(Ref<ItemCell> cell) {
  if (focused) focused->setFocus(false);
  focused = cell;
  if (focused) focused->setFocus(true);
}

void PopupManager::ShowThrowWindow(const ItemData& row) { throwWindow->open(row); }

void PopupManager::ShowBatteryUseWindow(const ItemData& row, BatteryUseWindow::Mode mode) {
  batteryUseWindow->mode = mode;
  batteryUseWindow->open(row);
}

void PopupManager::closeAll() {
  HidePopup();
  throwWindow->object().setActive(false);
  batteryUseWindow->object().setActive(false);
}

void ItemPopup::update() {
  if (Input::released()) popupManager->HidePopup();
}

}  // namespace VYR2
