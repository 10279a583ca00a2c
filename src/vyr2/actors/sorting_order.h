#pragma once

// What is drawn over what among the actors.
namespace VYR2::SortingOrder {

constexpr int shadow = 4;
constexpr int vent = 6;   // he stands in it to break it
constexpr int buggy = 8;  // behind the player
constexpr int creature = 12;
constexpr int onBuggy = 16;
constexpr int effect = 20;
constexpr int overhead = 40;

}  // namespace VYR2::SortingOrder
