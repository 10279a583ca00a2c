#pragma once

#include "app/harness.h"

// What lies over play without answering a tap, such as a passing title, and must leave the tappable
// things clear. `box` is in design pixels from the top left.
struct Overlay {
  std::string name;
  Rect box;
  const Object* object = nullptr;  // whose own widgets may lie on it
  std::string opener;              // a widget beside it that is its own, such as its toggle
};

// Whether a thing that lies wholly under another, so that no tap reaches it, is at fault. A window opened on
// purpose may hide what lies under it, as a modal one blocks the field: closing it gives them back. Two
// things that both answer a tap there, or one lying half under another, still count.
enum class Covering { Counts, ByWindow };

// Each pair of tappable things on the screen whose boxes meet, and each overlay that meets a tappable thing,
// as "a [x,y wxh] and b [x,y wxh]". A widget and what holds it, and a popup and what lies under it, never
// count, nor an overlay and its own widgets.
std::vector<std::string> overlapsOnScreen(const Harness& game, const std::vector<Overlay>& overlays = {},
                                          Covering covering = Covering::Counts);

// Fails the test with each overlap, prefixed by `when`. With VYR_OVERLAP_SHOTS=DIR it leaves a picture
// of the screen there for each `when` that has one.
void expectApart(Harness& game, const std::string& when, const std::vector<Overlay>& overlays = {},
                 Covering covering = Covering::Counts);

// Each tappable thing, and each overlay, that does not lie whole on the screen, as "a [x,y wxh] off the
// screen". A thing counts as drawn, whole, though `look` gives only what shows of it.
std::vector<std::string> offTheScreen(const Harness& game, const std::vector<Overlay>& overlays = {});

// Fails the test with each thing that lies partly off the screen, as `expectApart` does with overlaps.
void expectOnScreen(Harness& game, const std::string& when, const std::vector<Overlay>& overlays = {});

// Those of the field's tap points in `before` that a tap still reaches, or that `look` still lists, now
// that something lies over them, such as an opened window.
std::vector<std::string> reachedUnder(const Harness& game, const std::vector<VisibleControl>& before);
