/*
 * Builds interface pieces that the item screens and field objects share: button canvases in the
 * world, the control column of an item mover, and small effects. A field button starts in
 * `addFieldButtons`, which hangs a canvas over its owner, bounds it with `keepInView` and puts the
 * `Animator` on that canvas. `stackOver` then finds the canvas through the animator and adds a
 * component that shifts its height at each update. `addPickaxeButton` runs this whole chain and
 * hands back the animator.
 */
#include "scenes/vyr2/items/item_look.h"

#include "common/on_screen.h"
#include "platform/motion/animator.h"
#include "scenes/kit/scenery.h"
#include "scenes/vyr2/core/hud_layout.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/items/camp_placement.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/items/item_mover.h"

namespace VYR2 {
namespace {

// The buggy's buttons sink away as he gets off, while he is not yet counted beside it, and rise again: the
// row stays over them as long as they show.
bool overBuggy() {
  const Ref<BuggyController>& buggy = GameManager::targetBuggy;
  return buggyIsAtHand() || (buggy && buggy->buttonsShow());
}

// Sits on the canvas itself, so the buttons under it move as one group.
class StackOver : public Component {
 public:
  explicit StackOver(Below others) : others_(others) {}

  // The resting height is read once, so the canvas must have its place before this runs. A height
  // set later is overwritten by `update`.
  void awake() override { lowest_ = object().localPosition.y; }
  void update() override {
    constexpr float rowHeight = 1.5f, shareAStep = 0.15f;
    const bool overCamp = others_ == Below::BuggyAndCamp && GameManager::contactSimpleBaseCamp;
    // The two flags add up as numbers: neither leaves the canvas at `lowest_`, one lifts it by
    // 1.5, both by 3.
    const float wanted = lowest_ + rowHeight * static_cast<float>(overBuggy() + overCamp);
    // Each update closes 15% of the gap that is left, so a lift of 1.5 starts with a step of 0.225
    // and slows down. The speed follows the update rate, as no time enters here.
    object().localPosition.y = mix(object().localPosition.y, wanted, shareAStep);
  }

 private:
  Below others_;
  float lowest_ = 0;
};

}  // namespace

// Over its parent, unless that would put it past the edge of the view or onto the HUD's temperature dial at
// the left or its weapon tab at the right, which a row stacked over the buggy's buttons meets there.
void keepInView(Object& canvas, float halfWidth) {
  constexpr float dialRight = dialMiddle.x + dialReach, tabLeft = weaponHandleInset + weaponHandleSide / 2;
  canvas.add<OnScreen::KeptInView>(halfWidth, std::numeric_limits<float>::infinity(), dialRight, tabLeft);
}

Picture iconOf(ItemList kind) { return ItemManager::GetItemDataBase(kind).itemSprite; }

FieldButtons addFieldButtons(Object& owner, std::string name, float height, float width,
                             std::string_view controller) {
  constexpr float margin = 32;
  Object& canvas = ui::worldCanvas(owner, std::move(name), {0, height}, Sorting::signs + 2);
  // `width` is in pixels but the limit is in world units. The pickaxe button gives (112 / 2 + 32)
  // / `pixelsPerUnit`.
  keepInView(canvas, (width / 2 + margin) / pixelsPerUnit);
  return {ui::node(canvas, "buttons"), canvas.add<Animator>(controller)};
}

void stackOver(Animator& buttons, Below others) { buttons.object().add<StackOver>(others); }

Ref<Animator> addPickaxeButton(Object& owner, std::string text, Action onHold, Action onUp) {
  constexpr Vec2 size{112, 96};
  const auto [group, animator] = addFieldButtons(owner, "DigButton", 3.5f, size.x);
  stackOver(*animator, Below::BuggyAndCamp);
  const Ref<Button> button = ui::button(group, "PickelButtonDown", {.size = size});
  ui::image(button->object(), "Pickaxe", iconOf(ItemList::Pickel), {{0, 13}, {50, 50}});
  ui::label(button->object(), {.at = {0, -25}, .text = std::move(text), .fontSize = 18, .bold = true});
  button->onHold = std::move(onHold);
  button->onUp = std::move(onUp);
  return animator;
}

void buildMoverControls(Object& parent, ui::Box box, Ref<ItemMover> mover) {
  constexpr float row = 72;
  Object& column = ui::node(parent, "Controls", box);
  // Rows are placed by their middles, from the bottom up. In a box 490 high the move button is at
  // -209, the picker at -137, and the details fill the 346 left above them.
  const float bottom = (row - box.size.y) / 2;
  mover->details = ui::itemDetails(column, {{0, row}, box.size - Vec2{0, 2 * row}});
  mover->details_countField = ui::countPicker(column, {0, bottom + row}, box.size.x,
                                              {"MinusButtonPush", bind(mover, &ItemMover::MinusButtonPush)},
                                              {"PlusButtonPush", bind(mover, &ItemMover::PlusButtonPush)},
                                              {"AllButtonPush", bind(mover, &ItemMover::AllButtonPush)});
  // What is kept is the button's title, not the button, so the mover can change the wording.
  mover->details_addButton =
      ui::button(column, "AddButtonPush", {.at = {0, bottom}, .size = {box.size.x, row}, .text = " "},
                 bind(mover, &ItemMover::AddButtonPush))
          ->title;
}

Object& overlayCanvas(std::string name) { return ui::windowCanvas(std::move(name), ui::depth::window + 2); }

Object& flashFrame(Object& parent, ui::Box box) {
  Object& effect = ui::node(parent, "FrameEffect", box);
  ui::image(effect, "light", "ui/button_selected", {{}, box.size}, Color{}.withAlpha(0.7f));
  effect.add<Animator>("vyr2/items/flash");
  effect.setActive(false);
  return effect;
}

// Rays and picture share the animated stand. The returned image is the picture alone, so a caller
// can fill or resize it later without touching the rays.
Ref<Image> prizeImage(Object& parent, Vec2 at, Picture picture, Color rays) {
  Object& stand = ui::node(parent, "Prize", {at, {}});
  stand.add<Animator>("vyr2/items/prize");
  ui::image(stand, "rays", "ui/rays", {{}, {230, 230}}, rays);
  return ui::node(stand, "prize", {{}, {112, 112}}).add<Image>(picture);
}

}  // namespace VYR2
