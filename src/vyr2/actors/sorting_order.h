#pragma once

// What is drawn over what among the actors.
namespace VYR2::SortingOrder {

constexpr int shadow = 0;
constexpr int vent = 2;   // he stands in it to break it
constexpr int buggy = 4;  // behind whoever stands by it
constexpr int drop = 5;   // over the ground and the buggy's wheels
constexpr int crew = 6;   // the story's people, unless their stage says otherwise
constexpr int creature = 9;
constexpr int player = 10;  // before the creatures he fights
constexpr int clinging = 12;
constexpr int onBuggy = 16;
constexpr int effect = 20;
constexpr int overhead = 40;

}  // namespace VYR2::SortingOrder
