#pragma once

// `Component::order` of the main scene's components that read what an earlier one sets up. All the
// others have 0.
namespace VYR2::StartOrder {

constexpr int gameManager = -60;
// The device, the tutorials, the event player, the gauges and the camera.
constexpr int services = -50;
constexpr int areaController = -40;
constexpr int player = -30;
constexpr int buggy = -20;
constexpr int octopus = -10;
constexpr int map = 10;

}  // namespace VYR2::StartOrder
