/*
 * Finds tappable things that overlap each other or an overlay, that stick out of the screen, or
 * that still answer under something laid over them. The finders only return descriptions; the
 * expect functions hand these to one shared routine, which turns them into test failures and can
 * leave a picture. Boxes are compared from the top left, while placements, cameras and the pointer
 * count y from the bottom, so boxes and points are flipped on the way between them.
 */
#include "support/overlaps.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/shape.h"
#include "platform/ui/canvas.h"
#include "platform/ui/placement.h"
#include "platform/ui/pointer.h"

namespace {

// Walks up the parents of the inner object, so an object does not hold itself.
bool holds(const Object& outer, const Object& inner) {
  for (const Object* at = inner.parent(); at; at = at->parent()) {
    if (at == &outer) return true;
  }
  return false;
}

bool inPopup(const VisibleControl& thing) { return thing.object && thing.object->getInParents<Popup>(); }

bool meet(const Rect& a, const Rect& b) {
  const Rect shared = a.within(b);
  // Boxes that only touch share an edge of no width and do not meet: 0 to 10 and 10 to 20 are
  // apart.
  return shared.w > 0 && shared.h > 0;
}

std::string described(const std::string& name, const Rect& box) {
  return fmt::format("{} [{:.0f},{:.0f} {:.0f}x{:.0f}]", name, box.x, box.y, box.w, box.h);
}

// From the top left.
Rect fromTop(const Rect& box) { return {box.x, Screen::height - box.max().y, box.w, box.h}; }

// Whole, as it is drawn: the box that `look` gives is cut at the screen's edge, where the picture is.
Rect drawnBox(const VisibleControl& thing) {
  // A control is measured through its canvas placement, anything else by its shape as seen through
  // the topmost camera at its place. Where those are lacking, the cut box has to do.
  if (thing.kind == "control") {
    const auto placement = Placement::of(*thing.object);
    return placement ? fromTop(placement->toScreen(thing.object->rect())) : thing.box;
  }
  const Ref<Shape> shape = thing.object->get<Shape>();
  // The same flip serves both ways, so here it turns a box from the top left back into one from
  // the bottom.
  const Camera* camera = Camera::topmostAt(fromTop(thing.box).centre());
  return shape && camera ? fromTop(camera->toScreen()(shape->bounds())) : thing.box;
}

}  // namespace

std::vector<std::string> overlapsOnScreen(const Harness& game, const std::vector<Overlay>& overlays,
                                          Covering covering) {
  std::vector<VisibleControl> things = game.tappables();
  // Dropped before both loops, so a covered thing is compared neither with other things nor with
  // overlays.
  if (covering == Covering::ByWindow) std::erase_if(things, &VisibleControl::covered);
  std::vector<std::string> found;
  const auto report = [&](const std::string& a, const Rect& boxA, const std::string& b, const Rect& boxB) {
    found.push_back(described(a, boxA) + " and " + described(b, boxB));
  };
  for (auto a = things.begin(); a != things.end(); ++a) {
    // Starting after the first thing reports each pair once and compares nothing with itself.
    for (auto b = a + 1; b != things.end(); ++b) {
      if (!meet(a->box, b->box) || holds(*a->object, *b->object) || holds(*b->object, *a->object)) continue;
      // Two things that both stand in popups are still compared.
      if (inPopup(*a) != inPopup(*b)) continue;
      report(a->name, a->box, b->name, b->box);
    }
  }
  for (const Overlay& overlay : overlays) {
    for (const VisibleControl& thing : things) {
      const bool own =
          thing.name == overlay.opener || (overlay.object && holds(*overlay.object, *thing.object));
      if (meet(overlay.box, thing.box) && !own) report(overlay.name, overlay.box, thing.name, thing.box);
    }
  }
  return found;
}

std::vector<std::string> offTheScreen(const Harness& game, const std::vector<Overlay>& overlays) {
  std::vector<std::string> found;
  const auto check = [&](const std::string& name, const Rect& box) {
    // Half a pixel of slack on each side: the box starts at -0.5 and, being one larger than the
    // screen, ends at its size plus 0.5.
    const Rect screen{-0.5f, -0.5f, Screen::width + 1, Screen::height + 1};  // rounding aside
    if (!screen.contains(box.min()) || !screen.contains(box.max()))
      found.push_back(described(name, box) + " off the screen");
  };
  for (const VisibleControl& thing : game.tappables()) {
    // Episode 1's weapon tab is a handle that runs on behind the screen's edge, from which its window slides.
    if (thing.name != "tab") check(thing.name, drawnBox(thing));
  }
  for (const Overlay& overlay : overlays) check(overlay.name, overlay.box);
  return found;
}

namespace {

void fail(Harness& game, const std::string& when, const std::vector<std::string>& found) {
  for (const std::string& fault : found) ADD_FAILURE() << when << ": " << fault;
  const char* folder = std::getenv("VYR_OVERLAP_SHOTS");
  // The failures are already recorded here; only the picture depends on the folder being set.
  if (found.empty() || !folder) return;
  std::string file = when;
  // Makes a file name of the description: "camp, open" becomes "camp__open.png". Descriptions that
  // differ only in punctuation get the same name.
  std::ranges::replace_if(
      file, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  game.shot(std::filesystem::path(folder) / (file + ".png"));
}

}  // namespace

void expectApart(Harness& game, const std::string& when, const std::vector<Overlay>& overlays,
                 Covering covering) {
  fail(game, when, overlapsOnScreen(game, overlays, covering));
}

void expectOnScreen(Harness& game, const std::string& when, const std::vector<Overlay>& overlays) {
  fail(game, when, offTheScreen(game, overlays));
}

std::vector<std::string> reachedUnder(const Harness& game, const std::vector<VisibleControl>& before) {
  const std::vector<VisibleControl> listed = game.look().tapPoints;
  std::vector<std::string> found;
  for (const VisibleControl& point : before) {
    // Tap points count from the top, the pointer from the bottom.
    const Vec2 at{point.tapPoint.x, Screen::height - point.tapPoint.y};
    if (Pointer::at(at).object.get() == point.object)
      found.push_back(described(point.name, point.box) + ", reached");
    // Checked apart from the pointer, so one thing can be found twice, as reached and as listed.
    if (std::ranges::find(listed, point.object, &VisibleControl::object) != listed.end())
      found.push_back(described(point.name, point.box) + ", listed");
  }
  return found;
}
