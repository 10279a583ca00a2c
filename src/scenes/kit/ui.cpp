/*
 * Builds the basic widgets as child objects of a given parent. `node` makes the sized box, `image`
 * puts a picture on it, and most other builders add components or children to what those two give.
 * Both kinds of modal window come from `modalWindow` and differ in what plays their entrance. The
 * builders return the object or component, so that callers can set further fields or add contents.
 */
#include "scenes/kit/ui.h"

#include "common/result_popup.h"
#include "platform/input/input.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"

namespace ui {
namespace {

constexpr float smallestTouch = 72;

// Fades its window in while it rises a little. Only the pose moves, so rules may place the window freely.
class WindowEntrance : public Component {
 public:
  void onEnable() override {
    constexpr float seconds = 0.15f, rise = 12;
    const auto show = [this](float t) {
      // At t = 0 the window is at 0.2 opacity and 12 lower; at t = 1 it is opaque and in place.
      object().pose.color.a = mix(0.2f, 1, t);
      object().pose.offset.y = -rise * (1 - t);
    };
    // Sets the first pose at once, so that the window does not show in its final one before the
    // tween's first step.
    show(0);
    // A window hidden and shown again within the 0.15 s would otherwise have two tweens writing
    // the same pose.
    tween_.stop();
    tween_ = Tween(object()).value(0, 1, seconds, show);
  }

 private:
  Tween tween_;
};

void addButtonContents(Button& button, const ButtonOptions& options) {
  constexpr float glyph = 32;
  const Vec2 size = options.size;
  // Where an icon alone or a text alone goes: the middle of the button, the text with 12 free at
  // each side and 8 above and below.
  Box icon{{}, {glyph, glyph}}, text{{}, {size.x - 24, size.y - 16}};
  float fontSize = options.fontSize;
  // Less than one and a half times as wide as high counts as square: 72 x 72 puts the icon above
  // the text, while 200 x 72 goes on to the branch that puts it at the left.
  if (options.icon && !options.text.empty() && size.x < size.y * 1.5f) {
    icon.at.y = 11;
    // The text's line is centred 20 above the bottom edge. On a button 72 high it takes y from -24
    // to -8, and the icon from -5 to 27.
    text = {{0, -size.y / 2 + 20}, {size.x - 8, 16}};
    fontSize = std::min(fontSize, 16.f);
  } else if (options.icon && !options.text.empty()) {
    icon.at.x = -size.x / 2 + 34;
    // The text begins where the icon ends: at a width of 200 the icon takes x from -82 to -50 and
    // the text from -50 to 86.
    text = {{18, 0}, {size.x - 64, size.y - 16}};
  }
  // Made even when the text is empty, so that `title` can be filled in later.
  button.title =
      label(button.object(),
            {.at = text.at, .size = text.size, .text = options.text, .fontSize = fontSize, .bold = true});
  button.title->style.lineSpacing = 1.2f;
  if (options.icon) image(button.object(), "Icon", options.icon, icon, pale);
}

}  // namespace

Object& canvas(std::string name, int depth, Canvas::Holds holds) {
  Object& root = Scene::create(std::move(name));
  root.size = Screen::size;
  root.add<Canvas>(depth, false, holds);
  return root;
}

Object& worldCanvas(Object& parent, std::string name, Vec2 at, int sortingOrder) {
  Object& root = parent.addChild(std::move(name), at);
  // Children are laid out in pixels, so this shrinks them to field units: `pixelsPerUnit` pixels
  // make one unit.
  root.localScale = Vec2{1, 1} / pixelsPerUnit;
  root.add<Canvas>(sortingOrder, true);
  return root;
}

Object& node(Object& parent, std::string name, Box box) {
  Object& object = parent.addChild(std::move(name), box.at);
  object.size = box.size;
  return object;
}

Ref<Image> image(Object& parent, std::string name, Picture picture, Box box, Color color) {
  // Both sides must be zero for this. A box with just one of them set is kept as it is.
  if (box.size == Vec2{}) box.size = picture.size();
  const auto shown = node(parent, std::move(name), box).add<Image>(picture);
  shown->color = color;
  return shown;
}

Ref<Image> solid(Object& parent, std::string name, Box box, Color color) {
  const auto shown = image(parent, std::move(name), {}, box, color);
  shown->solid = true;
  return shown;
}

Ref<Label> label(Object& parent, const LabelOptions& options) {
  const auto shown = node(parent, options.name, {options.at, options.size}).add<Label>();
  shown->text = options.text;
  shown->color = options.color;
  shown->vertical = options.vertical;
  shown->style = {
      .fontSize = options.fontSize, .bold = options.bold, .shadow = options.shadow, .align = options.align};
  return shown;
}

Object& panel(Object& parent, std::string name, Box box) {
  Object& object = image(parent, std::move(name), "ui/panel", box)->object();
  object.add<Control>();
  return object;
}

Object& dimmer(Object& parent, float alpha) {
  // Large enough to cover the screen from wherever its parent stands.
  Object& object = solid(parent, "Dimmer", {{}, Screen::size * 3}, night.withAlpha(alpha))->object();
  object.add<Control>();
  return object;
}

namespace {

Object& modalWindow(Object& parent, std::string name, Vec2 size, Vec2 at) {
  Object& window = node(parent, std::move(name), {at, size});
  // Hidden before a component that plays an entrance is added, so that the entrance waits until
  // the window is shown.
  window.setActive(false);
  // Before the panel, so that it lies behind it.
  dimmer(window);
  panel(window, "Panel", {{}, size});
  return window;
}

}  // namespace

Object& modalPanel(Object& parent, std::string name, Vec2 size, Vec2 at) {
  Object& window = modalWindow(parent, std::move(name), size, at);
  window.add<WindowEntrance>();
  return window;
}

Object& resultPopup(Object& parent, std::string name, Vec2 size) {
  Object& window = modalWindow(parent, std::move(name), size, {});
  // The animator takes the place of `WindowEntrance` here; the two would both move the window.
  window.add<Animator>("result_popup");
  window.add<ResultPopup>();
  return window;
}

Object& well(Object& parent, std::string name, Box box) {
  return image(parent, std::move(name), "ui/slot", box)->object();
}

Object& banner(Object& parent, std::string name, Box box) {
  const auto strip = image(parent, std::move(name), "ui/banner", box);
  strip->stretch = true;
  return strip->object();
}

Ref<Label> heading(Object& window, std::string text, Picture glyph) {
  const Rect box = window.rect();
  // In a window of 820 x 560 this is {-382, 236}, level with the cross of `closeButton`.
  const Vec2 at{box.x + 28, box.max().y - 44};
  // The glyph reaches to 30 right of `at`, and the text starts at 40, or at `at` itself when there
  // is no glyph.
  if (glyph) image(window, "HeadingIcon", glyph, {at + Vec2{14, 0}, {32, 32}}, teal);
  return label(window, {.at = at + Vec2{glyph ? 40.f : 0.f, 0},
                        .text = std::move(text),
                        .fontSize = 28,
                        .align = Align::Left,
                        .bold = true,
                        .name = "Heading"});
}

Ref<Button> tapArea(Object& parent, std::string name, Box box, Action onClick) {
  const auto control = node(parent, std::move(name), box).add<Button>();
  control->onClick = std::move(onClick);
  return control;
}

Ref<Button> button(Object& parent, std::string name, const ButtonOptions& options, Action onClick) {
  const auto control = tapArea(parent, std::move(name), {options.at, options.size}, std::move(onClick));
  // Widens the touch area of a small button by up to 4 on each side. A shorter side of 64 gets 4
  // and so reaches 72; one of 56 would need 8 but still gets 4, which keeps neighbours from
  // overlapping much; 72 or more gets 0.
  control->margin = std::clamp((smallestTouch - std::min(options.size.x, options.size.y)) / 2, 0.f, 4.f);
  control->normalPicture = "ui/button";
  control->selectedPicture = "ui/button_selected";
  control->face = control->object().add<Image>(control->normalPicture);
  addButtonContents(*control, options);
  return control;
}

Ref<Button> closeButton(Object& window, std::string name, Action onClick) {
  // In a window of 820 x 560 the middle is at {358, 236}, which leaves 16 to the right edge and 12
  // to the top.
  return button(window, std::move(name),
                {.at = window.rect().max() - Vec2{52, 44}, .size = {72, 64}, .icon = "ui/glyphs#close"},
                std::move(onClick));
}

Object& stage(Object& parent, std::string name, Vec2 at, float scale) {
  Object& object = parent.addChild(std::move(name), at);
  // The reverse of `worldCanvas`: sprites measure in units, so one unit becomes `pixelsPerUnit`
  // pixels, times `scale`.
  object.localScale = Vec2{1, 1} * (pixelsPerUnit * scale);
  return object;
}

}  // namespace ui
