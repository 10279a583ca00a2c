/*
 * Runs the two popups of the map: one sets a pin at the pressed point, the other warps to a camp
 * or to the main base. Both work through other managers: the first hands the chosen type to
 * `MapManager`, the second hands the camp's data to the camp window.
 */
#include "vyr2/core/map_popups.h"

#include <fmt/format.h>

#include "common/enum_common.h"
#include "common/language.h"
#include "platform/ui/label.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/se_controller.h"
#include "vyr2/items/simple_base_camp_controller.h"
#include "vyr2/items/simple_base_camp_window.h"

namespace VYR2 {
namespace {

constexpr float errorSeconds = 1;

}  // namespace

void MapPinPopup::onEnable() {
  pinCountText->text = fmt::format("Pin {:02}/ {}", GameManager::mapPins.size(), Default::maxMapPinCount);
}

void MapPinPopup::PinButtonPush(int type) {
  // With the list exactly at the maximum, a further pin is refused. Either way the popup closes
  // and the map is open again.
  if (std::ssize(GameManager::mapPins) < Default::maxMapPinCount) {
    SEController::SetSE(Sound::Page);
    mapManager->addPin(EnumCommon::GetEnum<PinType>(type));
  } else {
    SEController::SetSE(Sound::Refuse);
    mapManager->errorText->text = tr("ピンの上限を超えています", "It exceeds the upper limit of the pin");
    mapManager->errorText->object().setActive(true);
    after(errorSeconds, [this] { HideErrorText(); });
  }
  mapManager->ClosePopup();
}

void MapPinPopup::HideErrorText() { mapManager->errorText->object().setActive(false); }

void WarpPinPopup::onEnable() {
  // The main base is no entry of `simpleBaseCamps`, so there is no camp controller to ask for a
  // battery.
  if (index == MapPin::mainBaseIndex) return;
  const auto camp = GameManager::simpleBaseCamps.at(index).baseCamp->get<SimpleBaseCampController>();
  batteryText->text = fmt::format("残りバッテリー：{:g}", camp->battery);
  batteryText->object().setActive(true);
}

void WarpPinPopup::onDisable() { batteryText->object().setActive(false); }

void WarpPinPopup::WarpButton() {
  GameManager::simpleBaseCampWindow->WarpButton(index == MapPin::mainBaseIndex
                                                    ? SimpleBaseCampData::mainBase()
                                                    : GameManager::simpleBaseCamps.at(index));
}

}  // namespace VYR2
