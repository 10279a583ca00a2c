/*
 * Builds three pages of the device. The record page is written once from the content file and
 * needs no controller, while the tutorial and recipe pages return a tab that holds their lists.
 * Those lists start empty: each has a function that builds a row, and the scroll view that takes
 * the rows. Rows with a button and plain ingredient lines get their icon and text from the same
 * helper.
 */
#include "scenes/vyr2/story/device_pages.h"

#include "platform/io/content.h"
#include "platform/ui/scroll_view.h"
#include "scenes/vyr2/core/hud_layout.h"
#include "vyr2/story/device_lists.h"

namespace VYR2 {

namespace {

void addCrewCard(Object& page, const Content& member, float x) {
  member.allowKeys({"portrait", "name", "note"});
  Object& card = ui::well(page, "Crew", {{x, -18}, {238, 284}});
  ui::image(card, "Portrait", member["portrait"].as<std::string>(), {{0, 58}, {152, 152}});
  ui::label(card, {.at = {0, -38},
                   .size = {216, 30},
                   .text = member["name"].as<Text>().get(),
                   .fontSize = 18,
                   .bold = true});
  ui::label(card, {.at = {0, -92},
                   .size = {206, 76},
                   .text = member["note"].as<Text>().get(),
                   .fontSize = 16,
                   .color = ui::teal,
                   .align = Align::Left,
                   .vertical = Label::Vertical::Top});
}

// Measures from the left edge of the row, so the row must have its size before this is called.
void addIconAndText(ListRow& row, Picture icon) {
  Object& object = row.object();
  const float left = object.rect().x;
  row.text = ui::label(object, {.at = {left + 76, 0}, .fontSize = 22, .align = Align::Left});
  // A picture given here is the same for all rows and drawn at 32. Without one the image starts
  // empty, to be filled for each row, and gets 44. It then ends at 64 from the edge, 12 before the
  // text.
  row.icon = ui::image(object, "Icon", icon, {{left + 42, 0}, icon ? Vec2{32, 32} : Vec2{44, 44}});
}

// A list of buttons that fills `box`.
RowList addButtonList(Object& page, std::string rowName, ui::Box box, Picture icon = {}) {
  const auto view = ui::scrollView(page, "List", box, 0);
  // Captures by value, because the function is returned inside the list and runs after `box`,
  // `rowName` and `icon` have gone out of scope.
  const auto buildRow = [=](Object& object) {
    object.size = {box.size.x - 16, 72};
    ListRow& row = *object.add<ListRow>();
    // The button covers the whole row. The icon and text are added to the row after it, so that
    // they are not hidden beneath it.
    row.button = ui::button(object, rowName, {.size = object.size});
    addIconAndText(row, icon);
  };
  return {{rowName, buildRow}, view->content, view};
}

void buildIngredientLine(Object& line) {
  line.size = {460, 56};
  addIconAndText(*line.add<ListRow>(), {});
}

}  // namespace

void buildRecordPage(Object& page) {
  const Content order = Content::load("content/vyr2/records.yaml")["flightOrder"];
  order.allowKeys({"title", "text", "motto", "crew"});
  const auto text = [&](const char* key) { return order[key].as<Text>().get(); };
  ui::label(page, {.at = {0, 182}, .text = text("title"), .fontSize = 22, .color = ui::pink, .bold = true});
  ui::label(page, {.at = {0, 148}, .size = {page.size.x, 32}, .text = text("text")});
  ui::label(page, {.at = {0, -184}, .size = {page.size.x, 32}, .text = text("motto"), .color = ui::teal});
  // `std::exchange` hands over the present x and moves it on by 238, the width of a card, so the
  // cards touch. Four of them stand at -357, -119, 119 and 357, centred on the page; with another
  // number the start has to change.
  for (float x = -357; const Content& member : order.items("crew"))
    addCrewCard(page, member, std::exchange(x, x + 238));
}

Ref<DeviceTutorialTab> buildTutorialPage(Object& page) {
  const auto tab = page.add<DeviceTutorialTab>();
  tab->tutorials = addButtonList(page, "TutorialRow", {{}, page.size}, hudGlyph("book"));
  return tab;
}

Ref<DeviceRecipeTab> buildRecipePage(Object& page) {
  const auto tab = page.add<DeviceRecipeTab>();
  // The list ends at x = -56 and the detail begins at -44. No icon is passed, since each recipe
  // shows its own product.
  tab->recipes = addButtonList(page, "RecipeRow", {{-266, 0}, {420, page.size.y}});
  Object& detail = ui::well(page, "Detail", {{216, 0}, {520, page.size.y}});
  tab->recipe_ItemImage = ui::image(detail, "Product", {}, {{-180, 140}, {92, 92}});
  tab->recipe_NameText =
      ui::label(detail, {.at = {-116, 140}, .fontSize = 26, .align = Align::Left, .bold = true});
  ui::label(
      detail,
      {.at = {-226, 66}, .text = tr("必要な素材", "Ingredients"), .color = ui::teal, .align = Align::Left});
  ui::solid(detail, "Rule", {{0, 46}, {456, 1}}, ui::teal.withAlpha(0.5f));
  const auto view = ui::scrollView(detail, "Ingredients", {{0, -76}, {470, 232}}, 0);
  // This list is inside the detail, so its rows change with the chosen recipe and not with the
  // page.
  tab->ingredients = {{"Ingredient", buildIngredientLine}, view->content, view};
  return tab;
}

}  // namespace VYR2
