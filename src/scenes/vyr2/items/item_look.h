#pragma once

#include "scenes/kit/item_widgets.h"
#include "vyr2/items/item_list.h"

class Animator;

// Pieces that several of episode 2's item builders use.
namespace VYR2 {

class ItemMover;

// Costs that are met, and costs that are not.
constexpr Color enoughColour{0.6f, 0.57f, 0.67f}, shortColour{1, 0, 0};

Picture iconOf(ItemList kind);

struct FieldButtons {
  Object& group;
  Ref<Animator> animator;
};
// Keeps a world canvas over its parent, unless that would put it past the edge of the view, `halfWidth`
// units to each side, or onto the HUD's temperature dial.
void keepInView(Object& canvas, float halfWidth);
// A place for buttons that rise over a field object, `height` units above it. They keep inside the view.
FieldButtons addFieldButtons(Object& owner, std::string name, float height, float width,
                             std::string_view controller = "vyr2/items/field_buttons");

enum class Below { Buggy, BuggyAndCamp };
// Lifts field buttons by a row for each of those whose own buttons are showing.
void stackOver(Animator& buttons, Below others);
// The button that is held to swing the pickaxe at `owner`.
Ref<Animator> addPickaxeButton(Object& owner, std::string text, Action onHold, Action onUp);

// The detail pane, the count picker and the move button of an item mover, in one column.
void buildMoverControls(Object& parent, ui::Box box, Ref<ItemMover> mover);
// A screen canvas for what opens over a window.
Object& overlayCanvas(std::string name);
// A hidden frame that lights up each time it is shown.
Object& flashFrame(Object& parent, ui::Box box);
// An image that pops up in rays of light.
Ref<Image> prizeImage(Object& parent, Vec2 at, Picture picture, Color rays);

}  // namespace VYR2
