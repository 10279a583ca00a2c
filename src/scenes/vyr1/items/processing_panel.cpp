/*
 * Builds the processing screen around one `kakou` component on the panel: recipes at the left with
 * the chosen one's material below, the product with its quantity at the right, and a result popup
 * on the canvas. The builders only place widgets, store in `kakou` those whose content changes,
 * and bind the buttons to its methods. `kakou` must therefore be added before any of them runs.
 * Each recipe button goes through its own `kakouitem`, which knows both its recipe and the panel.
 */
#include "scenes/vyr1/items/processing_panel.h"

#include "common/language.h"
#include "scenes/kit/item_widgets.h"
#include "scenes/vyr1/items/facility_scene.h"
#include "vyr1/items/processing.h"

namespace VYR1 {
namespace {

// The columns span -432 to 4 and 20 to 432: equal margins, with a gap of 16 between.
constexpr float leftX = -214, rightX = 226, leftWidth = 436, rightWidth = 412;

void buildRecipeButtons(Object& panel, Ref<kakou> rules) {
  constexpr int columns = 3;
  constexpr Vec2 size{leftWidth / columns, 136};
  // Narrow enough for the long Japanese names to break between their words.
  const float nameWidth = inEnglish() ? 120 : 88;
  ui::caption(panel, {-432, 226}, tr("加工", "Processing"), "ui/hud_glyphs#flask");
  for (const Recipe& recipe : Recipe::all()) {
    // The list's length before the button is added is the button's index. Index 4 gives column 1
    // and row 1, so x = -214 + 0 and y = 138 - 136 = 2.
    const int index = static_cast<int>(rules->recipeButtons.size());
    const int column = index % columns, row = index / columns;
    // The second row ends at 2 - 68 = -66, just above the material well's top at -156 + 82 = -74.
    // Three columns and two rows hold six recipes; a seventh would land on the well.
    const Vec2 at{leftX + size.x * (column - 1), 138 - size.y * row};
    const Ref<Button> button = ui::button(panel, "Recipe" + std::to_string(index), {.at = at, .size = size});
    ui::image(button->object(), "Image", itemlist::icon(recipe.id), {{0, 24}, {64, 64}});
    button->title = ui::label(
        button->object(),
        {.at = {0, -34}, .size = {nameWidth, 48}, .text = itemlist::of(recipe.id).name, .fontSize = 16});
    button->title->style.lineSpacing = 1.2f;
    // Carries the recipe for its button, so that `push` needs no argument.
    const Ref<kakouitem> choice = button->object().add<kakouitem>();
    choice->recipe = recipe;
    choice->panel = rules;
    button->onClick = bind(choice, &kakouitem::push);
    rules->recipeButtons.push_back(button);
  }
}

void buildMaterial(Object& panel, kakou& rules) {
  // Shared by the well and the `Chosen` node, so that positions in both count from the same
  // middle.
  const ui::Box box{{leftX, -156}, {leftWidth, 164}};
  Object& well = ui::well(panel, "Material", box);
  ui::label(well, {.at = {-196, 56},
                   .text = tr("必要素材", "Need materials"),
                   .fontSize = 18,
                   .color = ui::teal,
                   .align = Align::Left});
  ui::label(well, {.at = {196, 56},
                   .text = tr("所持数/必要数", "Have / Need"),
                   .fontSize = 18,
                   .color = ui::teal,
                   .align = Align::Right});
  // What a chosen recipe fills in, with the arrow toward its product: an empty dial and plate would look
  // unfinished.
  Object& chosen = ui::node(panel, "Chosen", box);
  rules.gazou2 = ui::itemPortrait(chosen, {-152, -16}, 92);
  // Its left edge is 45 - 280 / 2 = -95, where the shortage text below starts too.
  rules.materialName = ui::label(
      chosen, {.at = {45, 4}, .size = {280, 36}, .fontSize = 22, .align = Align::Left, .bold = true});
  rules.t5 = ui::label(buildFigurePlate(chosen, {{134, -42}, {132, 40}}),
                       {.size = {124, 38}, .fontSize = 24, .bold = true});
  rules.t6 = ui::label(chosen, {.at = {-95, -42},
                                .text = tr("素材が足りません", "Material shortage"),
                                .fontSize = 18,
                                .color = ui::amber,
                                .align = Align::Left})
                 ->object();
  // Hidden on its own, apart from its parent, so that the shortage can be shown for one recipe and
  // not for another.
  rules.t6->setActive(false);
  // Subtracting `box.at` turns a place on the panel into one within `chosen`: {12 + 214, 70 + 156}
  // = {226, 226}. On the panel, x = 12 is the middle of the gap between the two columns.
  ui::image(chosen, "yaji", "ui/hud_glyphs#right", {Vec2{12, 70} - box.at, {26, 26}}, ui::mint);
  // Despite the field's name this is the whole node, with portrait, name, figures and arrow, so
  // switching it switches them all.
  rules.arrows = chosen;
  chosen.setActive(false);
}

void buildProduct(Object& panel, Ref<kakou> rules) {
  rules->product = ui::itemDetails(panel, {{rightX, 88}, {rightWidth, 300}});
  ui::label(panel, {.at = {66, -108},
                    .size = {88, 40},
                    .text = tr("作成数", "Quantity"),
                    .fontSize = 18,
                    .color = ui::teal});
  // Only the picker's label is kept: the three buttons reach `kakou` through their handlers. The
  // picker spans 112 to 432 and so ends level with the product pane.
  rules->inp.label = ui::countPicker(panel, {272, -108}, 320, {"minus", bind(rules, &kakou::minus)},
                                     {"plus", bind(rules, &kakou::plus)}, {"max", bind(rules, &kakou::max)});
  ui::button(panel, "KAKOU",
             {.at = {rightX, -194},
              .size = {rightWidth, 88},
              .text = tr("作成", "Create"),
              .icon = "ui/hud_glyphs#flask",
              .fontSize = 26},
             bind(rules, &kakou::KAKOU));
  rules->effect = buildSparks(panel, {98, 160}, ui::mint);
}

void buildResult(Object& canvas, Ref<kakou> rules) {
  rules->guard = buildTapGuard(canvas);
  Object& window = ui::resultPopup(canvas, "popupWindow", {600, 440});
  rules->popupWindow = window;
  ui::heading(window, tr("完成", "Completed"), "ui/hud_glyphs#check");
  // Has the portrait's middle and is added before it, as its backdrop.
  ui::image(window, "Rays", "ui/rays", {{-140, 40}, {220, 220}}, ui::mint);
  rules->itemImage = ui::itemPortrait(window, {-140, 40}, 140);
  // Starts at 120 - 145 = -25, level with the "×" below it.
  rules->itemName = ui::label(
      window, {.at = {120, 66}, .size = {290, 40}, .fontSize = 26, .align = Align::Left, .bold = true});
  ui::label(window, {.at = {-25, 16}, .text = "×", .fontSize = 24, .color = ui::teal, .align = Align::Left});
  rules->itemNum = ui::label(
      window, {.at = {4, 16}, .fontSize = 32, .color = ui::mint, .align = Align::Left, .bold = true});
  rules->itemDis = ui::label(window, {.at = {0, -78}, .size = {540, 36}, .color = ui::teal});
  // Kept in a field, unlike the chest's button, so that `kakou` can change it later. These two are
  // the only buttons added to the popup here.
  rules->addBagButton = ui::button(
      window, "addBag",
      {.at = {-134, -156}, .size = {264, 76}, .text = tr("BAGに追加", "Add to BAG"), .icon = "ui/glyphs#bag"},
      bind(rules, &kakou::addBag));
  ui::button(window, "addChest",
             {.at = {134, -156},
              .size = {264, 76},
              .text = tr("倉庫に追加", "Add to CHEST"),
              .icon = "ui/hud_glyphs#chest"},
             bind(rules, &kakou::addChest));
}

}  // namespace

// The popup goes on `canvas`, not on `panel`, though the same `rules` drive both.
void buildProcessingPanel(Object& panel, Object& canvas) {
  const Ref<kakou> rules = panel.add<kakou>();
  buildRecipeButtons(panel, rules);
  buildMaterial(panel, *rules);
  buildProduct(panel, rules);
  buildResult(canvas, rules);
}

}  // namespace VYR1
