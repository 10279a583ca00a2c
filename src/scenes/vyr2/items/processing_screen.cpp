/*
 * Builds the screen where materials are made into products. The recipes are on the left; on the
 * right the chosen product stands above an order form with its ingredients, a count picker and the
 * button that starts the work. The result opens on a canvas over the window and offers the chest
 * or the bag as the place for the product. `ProcessingController` is added to the panel first,
 * because the builders store their widgets in it and bind their buttons to its methods.
 */
#include "platform/motion/animator.h"
#include "scenes/vyr2/items/facilities.h"
#include "scenes/vyr2/items/item_look.h"
#include "vyr2/items/processing_controller.h"

namespace VYR2 {
namespace {

using Processing = ProcessingController;

// The right-hand pane reaches from -108 to 440.
constexpr float paneX = 166, paneWidth = 548;

// Lays the ingredients out in two columns, filled row by row. Index 3 gives x = 166 + 0.5 * 274 =
// 303 and y = -36 - 66 = -102. `index / 2` is a whole-number division, so both wells of a row get
// the same y.
ProcessingData buildIngredient(Object& detail, int index) {
  constexpr Vec2 size{paneWidth / 2, 66};
  const Vec2 at{paneX + (index % 2 - 0.5f) * size.x, -36.f - index / 2 * size.y};
  Object& well = ui::well(detail, "Ingredient", {at, size});
  return {.itemImage = ui::node(well, "Icon", {{-102, 0}, {48, 48}}).add<Image>(),
          .itemName = ui::label(well, {.at = {-70, 12}, .fontSize = 18, .align = Align::Left}),
          .itemCountText =
              ui::label(well, {.at = {122, -12}, .fontSize = 22, .align = Align::Right, .bold = true})};
}

// From the ingredients up to the product.
Ref<Animator> buildArrow(Object& detail, float x) {
  // The quarter turn is on the inner image and the animator on the holder, so the glyph's rotation
  // is kept apart from the animated object.
  Object& holder = ui::node(detail, "Arrow", {{x, -1}, {}});
  ui::image(holder, "arrow", "ui/hud_glyphs#right", {{}, {26, 26}}, ui::mint)->object().localRotation = 90;
  return holder.add<Animator>("vyr2/items/arrow");
}

void buildOrderForm(Object& panel, Ref<Processing> screen) {
  Object& detail = ui::node(panel, "Detail");
  screen->detail = detail;
  // Makes wells for the largest recipe allowed, once. Their order in `processingDatas` is the
  // order on the screen.
  for (size_t i = 0; i < RecipeDataBase::maxIngredients; ++i) {
    screen->processingDatas.push_back(buildIngredient(detail, static_cast<int>(i)));
  }
  // The pair stands 14 to each side of the pane's middle, at the seam between the product pane,
  // which ends at y = 0, and the first wells, which begin at -3.
  screen->arrowAnimator1 = buildArrow(detail, paneX - 14);
  screen->arrowAnimator2 = buildArrow(detail, paneX + 14);
  // The wording is fixed, so the screen keeps the label's object, to show or hide it.
  screen->errorText = ui::label(detail, {.at = {paneX, -152},
                                         .text = tr("素材が足りません", "Not enough materials"),
                                         .fontSize = 18,
                                         .color = ui::amber})
                          ->object();
  screen->createCountField = ui::countPicker(detail, {paneX - 110, -204}, 328,
                                             {"MinusButton", bind(screen, &Processing::MinusButton)},
                                             {"PlusButton", bind(screen, &Processing::PlusButton)},
                                             {"MaxButton", bind(screen, &Processing::MaxButton)});
  ui::button(detail, "CreateButton",
             {.at = {paneX + 170, -204},
              .size = {208, 72},
              .text = tr("加工する", "Make"),
              .icon = "ui/hud_glyphs#flask"},
             bind(screen, &Processing::CreateButton));
  // Hides the order form only. The product pane is a child of the panel, not of `detail`, and is
  // not hidden with it.
  detail.setActive(false);
}

void buildResult(Ref<Processing> screen) {
  Object& popup = ui::resultPopup(overlayCanvas("ProcessingResult"), "Popup", {600, 440});
  screen->popup = popup;
  ui::heading(popup, tr("加工完了", "Made"), "ui/hud_glyphs#flask");
  // The picture is left empty here; the product is known only once something has been made.
  screen->popup_itemImage = prizeImage(popup, {-150, 40}, {}, ui::mint);
  screen->popup_itemName =
      ui::label(popup, {.at = {-40, 64}, .fontSize = 28, .align = Align::Left, .bold = true});
  ui::label(popup, {.at = {-40, 16}, .text = "×", .fontSize = 24, .color = ui::teal, .align = Align::Left});
  screen->popup_createCount = ui::label(
      popup, {.at = {-10, 16}, .fontSize = 32, .color = ui::pink, .align = Align::Left, .bold = true});
  screen->popup_bagStateText = ui::label(popup, {.at = {0, -84}, .color = ui::teal});
  ui::button(popup, "AddChestButton",
             {.at = {-132, -156},
              .size = {256, 72},
              .text = tr("倉庫にしまう", "Keep in CHEST"),
              .icon = "ui/hud_glyphs#chest"},
             bind(screen, &Processing::AddChestButton));
  // Unlike the chest button, this one is kept by the screen, which can therefore change it along
  // with the bag's state text.
  screen->popup_bagButton = ui::button(
      popup, "AddBagButton",
      {.at = {132, -156}, .size = {256, 72}, .text = tr("BAGに追加", "Add to BAG"), .icon = "ui/glyphs#bag"},
      bind(screen, &Processing::AddBagButton));
}

}  // namespace

void buildProcessing(Object& panel) {
  // Used for both the details and the flash, so that the frame lights up exactly the pane whose
  // contents it marks.
  constexpr ui::Box productPane{{paneX, 120}, {paneWidth, 240}};
  Ref<Processing> screen = panel.add<Processing>();
  screen->detail_defaultTextColor = enoughColour;
  screen->detail_erroroTextColor = shortColour;
  ui::caption(panel, {-440, 222}, tr("レシピ", "Recipes"), "ui/hud_glyphs#book");
  // One cell for each recipe, counted when the screen is built. Three columns of 106 reach from
  // -440 to -122, just short of the pane at -108.
  screen->processingItemButtons = ui::itemGrid(
      panel, "Recipe",
      {.at = {-281, -14}, .columns = 3, .count = static_cast<int>(allRecipes().size()), .cell = 106});
  screen->details = ui::itemDetails(panel, productPane);
  screen->frameEffect = flashFrame(panel, productPane);
  buildOrderForm(panel, screen);
  buildResult(screen);
}

}  // namespace VYR2
