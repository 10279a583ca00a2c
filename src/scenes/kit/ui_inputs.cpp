/*
 * Builds the widgets that hold a value or scroll. Each lays out its pictures and labels and then
 * hands them to its control as `fill`, `handle`, `mark`, `caption`, `label`, `content` or `thumb`.
 * A dropdown also gets `openList`, which builds a new list on a canvas of its own at each opening,
 * out of the scroll view here and plain buttons, and destroys it on a choice or a tap beside it.
 */
#include "platform/input/input.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/scroll_view.h"
#include "scenes/kit/ui.h"

namespace ui {
namespace {

Ref<Image> bar(Object& parent, std::string name, Picture picture, Vec2 size, Color color = {}) {
  return image(parent, std::move(name), picture, {{}, size}, color);
}

Ref<Label> fieldText(Object& field, float rightMargin) {
  // Leaves 16 at the left and 16 + `rightMargin` at the right. In a field 300 wide with a margin
  // of 28, the text is 240 wide around x = -14, from -134 to 106.
  return label(
      field,
      {.at = {-rightMargin / 2, 0}, .size = field.size - Vec2{32 + rightMargin, 16}, .align = Align::Left});
}

void openList(Dropdown& dropdown) {
  constexpr Vec2 size{460, 560}, rowSize{410, 56};
  const Ref<Object> list = canvas("DropdownList", depth::overFade);
  const Action close = bind(list, &Object::destroy);
  dimmer(*list);
  // Covers the whole screen but comes before the panel, so that it gets the taps that land outside
  // the panel.
  tapArea(*list, "DropdownClose", {{}, Screen::size}, close);
  const auto rows = scrollView(panel(*list, "Panel", {{}, size}), "Rows", {{}, size - Vec2{24, 32}}, 0);
  for (int i = 0; i < std::ssize(dropdown.options); ++i) {
    // Bound to the dropdown and to this row's own index, so it needs nothing from the list that
    // `close` destroys.
    const Action choose = bind(Ref<Dropdown>(dropdown), &Dropdown::setValue, i);
    button(*rows->content, "DropdownRow", {.size = rowSize, .text = dropdown.options[i], .fontSize = 20},
           [=] {
             close();
             choose();
           })
        ->selected = i == dropdown.value();
  }
  // Lays the rows out now, so that the content has its full height before the offset is set.
  rows->content->get<Layout>()->arrange();
  // Leaves four rows above the chosen one, about the middle of the nine that fit: row 9 gives 56 *
  // 5 = 280. The first four rows give a negative offset.
  rows->setOffset(rowSize.y * static_cast<float>(dropdown.value() - 4));
}

}  // namespace

Ref<Slider> gauge(Object& parent, std::string name, Box box, Color color, float maxValue) {
  constexpr float inset = 4;
  Object& object = image(parent, std::move(name), "ui/bar_track", box)->object();
  const auto shown = object.add<Slider>();
  shown->interactable = false;
  shown->maxValue = maxValue;
  // A gauge over the field must not swallow taps.
  shown->margin = -std::max(box.size.x, box.size.y);
  // A thin gauge gets a thinner border, so that some fill remains: 4 at a height of 20 or more,
  // but 2 at a height of 10.
  const float border = std::min(inset, box.size.y / 5);
  shown->fill = bar(object, "Fill", "ui/bar_fill", box.size - Vec2{2, 2} * border, color);
  shown->fill->fillAmount = 0;
  // Nine marks, one at each tenth, and none on a gauge narrower than 160. At 170 x 20 the inside
  // is 162 wide, so the first mark is at -64.8 and the fifth at 0.
  for (int tick = 1; tick < 10 && box.size.x >= 160; ++tick) {
    const float x = (box.size.x - 2 * border) * (static_cast<float>(tick) / 10 - 0.5f);
    solid(object, "Tick", {{x, 0}, {1.5f, box.size.y - 2 * border}}, night.withAlpha(0.6f));
  }
  return shown;
}

Ref<Slider> slider(Object& parent, std::string name, Box box, float maxValue, bool wholeNumbers) {
  Object& object = node(parent, std::move(name), box);
  const auto control = object.add<Slider>();
  control->maxValue = maxValue;
  control->wholeNumbers = wholeNumbers;
  // A square box gives a level slider.
  control->vertical = box.size.y > box.size.x;
  // Makes the touch area larger than the box: one 44 high can be touched over 44 + 2 * 14 = 72.
  control->margin = 14;
  // The track is 18 thick whatever the box's shorter side. The picture is drawn 4 larger and the
  // fill 4 smaller, which leaves a rim of 4 all round.
  const Vec2 track = control->vertical ? Vec2{18, box.size.y} : Vec2{box.size.x, 18};
  bar(object, "Track", "ui/bar_track", track + Vec2{4, 4});
  control->fill = bar(object, "Fill", "ui/bar_fill", track - Vec2{4, 4}, mint);
  if (control->vertical) control->fill->fill = Image::Fill::FromBottom;
  control->handle = image(object, "Handle", "ui/knob")->object();
  return control;
}

Ref<Toggle> toggle(Object& parent, std::string name, Box box, std::string text) {
  constexpr float side = 44;
  Object& object = node(parent, std::move(name), box);
  const auto control = object.add<Toggle>();
  // At the left end of the box: for a width of 300 the middle is at -128, so the frame goes from
  // -150 to -106.
  Object& frame = image(object, "Box", "ui/button", {{(side - box.size.x) / 2, 0}, {side, side}})->object();
  control->mark = image(frame, "Mark", "ui/glyphs#goal", {}, pink)->object();
  control->mark->setActive(false);
  // Takes the rest of the width, 4 from the frame: from -102 to 150 when the box is 300 wide.
  label(object, {.at = {side / 2 + 2, 0},
                 .size = box.size - Vec2{side + 4, 0},
                 .text = std::move(text),
                 .align = Align::Left});
  return control;
}

Ref<Dropdown> dropdown(Object& parent, std::string name, Box box, std::vector<std::string> options) {
  Object& object = image(parent, std::move(name), "ui/button", box)->object();
  const auto control = object.add<Dropdown>();
  control->options = std::move(options);
  // The extra 28 at the right keeps the caption off most of the arrow.
  control->caption = fieldText(object, 28);
  control->openList = openList;
  image(object, "Arrow", "ui/glyphs#next", {{box.size.x / 2 - 28, 0}, {}}, teal);
  return control;
}

Ref<InputField> inputField(Object& parent, std::string name, Box box) {
  Object& object = well(parent, std::move(name), box);
  const auto control = object.add<InputField>();
  control->label = fieldText(object, 0);
  return control;
}

Ref<ScrollView> scrollView(Object& parent, std::string name, Box box, float spacing) {
  Object& object = node(parent, std::move(name), box);
  object.add<Clip>();
  const auto view = object.add<ScrollView>();
  // Starts with no height at the top edge. With the pivot at its own top, it grows downwards as
  // `fit` makes it follow its children.
  view->content = node(object, "Content", {{0, box.size.y / 2}, {box.size.x, 0}});
  view->content->pivot = {0.5f, 1};
  view->content->add<Layout>(Layout::Kind::Column, spacing)->fit = true;
  // The height of 0 is only a start, as the thumb's length depends on the content.
  view->thumb = solid(object, "Thumb", {{box.size.x / 2 - 2, 0}, {4, 0}}, teal.withAlpha(0.6f))->object();
  return view;
}

}  // namespace ui
