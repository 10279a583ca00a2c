#pragma once

#include "common/language.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"

class Dropdown;
class InputField;
class ScrollView;
class Toggle;

// The game's look, as builders of widgets. Places are design pixels from the parent's middle, y up.
// Designated fields must be given in the order in which they are declared.
namespace ui {

constexpr Color pale = Color::hex("#dff5f3");   // titles, numbers, speech
constexpr Color teal = Color::hex("#7fbcc7");   // labels and descriptions on panels
constexpr Color pink = Color::hex("#de7cbf");   // selection, goals, speaker, life
constexpr Color mint = Color::hex("#7df0dc");   // energy
constexpr Color amber = Color::hex("#ffb347");  // danger
constexpr Color night = Color::hex("#0a1a21");

// Depths of screen canvases and cameras; the main camera is at -1.
namespace depth {
constexpr int hud = 10, map = 20, mapCamera = 25, mapControls = 30, window = 40, speech = 50, banner = 60,
              gameOver = 70, dialog = 80, debug = 90, touch = 95, fade = 100, overFade = 110;
}

struct Box {
  Vec2 at, size;
};

struct LabelOptions {
  Vec2 at, size;  // with no width, `at` is the text's left end, middle or right end, by `align`
  std::string text;
  float fontSize = 20;
  Color color = pale;
  Align align = Align::Centre;
  Label::Vertical vertical = Label::Vertical::Middle;
  bool bold = false;
  bool shadow = false;
  std::string name = "Text";
};

struct ButtonOptions {
  Vec2 at;
  Vec2 size{200, 72};
  std::string text;
  Picture icon;  // a glyph: alone in the middle, or else above the text on a square button, or left of it
  float fontSize = 22;
};

Object& canvas(std::string name, int depth, Canvas::Holds holds = Canvas::Holds::Field);
// A screen canvas for a window over the field.
inline Object& windowCanvas(std::string name, int depth) {
  return canvas(std::move(name), depth, Canvas::Holds::Window);
}
// Widgets on a field object, 64 px to a unit; `at` is in the parent's units.
Object& worldCanvas(Object& parent, std::string name, Vec2 at, int sortingOrder);

// An empty box, for grouping.
Object& node(Object& parent, std::string name, Box box = {});
// With no size, the picture's own.
Ref<Image> image(Object& parent, std::string name, Picture picture, Box box = {}, Color color = {});
Ref<Image> solid(Object& parent, std::string name, Box box, Color color);
Ref<Label> label(Object& parent, const LabelOptions& options);

// A framed window, which blocks taps.
Object& panel(Object& parent, std::string name, Box box);
// A panel over a dimmed screen that blocks all taps; it fades in and rises when shown. Starts hidden.
// The object returned is the window's root and has the panel's size: add the contents to it.
Object& modalPanel(Object& parent, std::string name, Vec2 size, Vec2 at = {});
// A modal panel that tells what was just made: it springs open when shown and sinks away on `closeResult`.
Object& resultPopup(Object& parent, std::string name, Vec2 size);
// Dims and blocks the whole screen.
Object& dimmer(Object& parent, float alpha = 0.6f);
// An inset well, and a strip that fades at both ends.
Object& well(Object& parent, std::string name, Box box);
Object& banner(Object& parent, std::string name, Box box);
// A window's title, with an optional glyph, at the top left of its box.
Ref<Label> heading(Object& window, std::string text, Picture glyph = {});

// `name` is that of its handler. Its label is a child named "Text", also at hand as `title`.
Ref<Button> button(Object& parent, std::string name, const ButtonOptions& options, Action onClick = {});
// The cross at the top right of a window's box.
Ref<Button> closeButton(Object& window, std::string name, Action onClick);
// A button with no look.
Ref<Button> tapArea(Object& parent, std::string name, Box box, Action onClick = {});

// A bar that only shows its value (0 to `maxValue`); its colour is `fill->color`.
Ref<Slider> gauge(Object& parent, std::string name, Box box, Color color, float maxValue = 1);
// Upright if the box is.
Ref<Slider> slider(Object& parent, std::string name, Box box, float maxValue, bool wholeNumbers = true);
Ref<Toggle> toggle(Object& parent, std::string name, Box box, std::string text);
Ref<Dropdown> dropdown(Object& parent, std::string name, Box box, std::vector<std::string> options);
Ref<InputField> inputField(Object& parent, std::string name, Box box);
// Its `content` lines its children up in a column and grows with them; give each a size.
Ref<ScrollView> scrollView(Object& parent, std::string name, Box box, float spacing = 6);

// An object under which sprites and rigs are drawn among widgets, at `scale` times their field size.
Object& stage(Object& parent, std::string name, Vec2 at, float scale = 1);

}  // namespace ui
