#include "scenes/vyr1/story/tutorial_window.h"

#include "platform/motion/animator.h"
#include "scenes/kit/scenery.h"
#include "scenes/kit/tutorial_picture.h"
#include "scenes/kit/ui.h"
#include "vyr1/story/tutorial.h"
#include "vyr1/world/areas.h"
#include "vyr1/world/player.h"

namespace VYR1 {
namespace {

// Over the terminal, from which it may be opened.
constexpr int depth = ui::depth::window + 8;
// The player, who may be fighting, decides whether a press on it counts; he knows it by this name.
constexpr const char* openButton = "btn_tutorial";

struct PageView {
  Ref<Tutorial> tutorial;
  Ref<Label> title, body, footnote;
  Ref<Object> picture;
  Ref<Button> previous, next;

  void operator()(const TutorialPage& page) const {
    title->text = page.title.get();
    body->text = page.body.get();
    footnote->text = page.footnote.get();
    showTutorialPicture(*picture, page.picture);
    // A picture without words has the window to itself.
    picture->parent()->localPosition.x = body->text.empty() ? 0 : -242;
    link(*previous, page.previous);
    link(*next, page.next);
  }

  void link(Button& button, std::optional<int> page) const {
    button.object().setActive(page.has_value());
    if (page) button.onClick = bind(tutorial, &Tutorial::Tutorialshow, *page);
  }
};

// Left of the minimap, which it keeps clear of also at the height of its pop, a tenth larger.
void addBanner(Tutorial& tutorial, Object& hud) {
  const auto banner = ui::button(hud, openButton,
                                 {.at = {70, 276},
                                  .size = {344, 68},
                                  .text = " ",
                                  .icon = "ui/hud_glyphs#book",
                                  .fontSize = inEnglish() ? 17.f : 19.f});
  ui::label(banner->object(), {.at = {18, 14},
                               .text = tr("チュートリアル", "Tutorial"),
                               .fontSize = 16,
                               .color = ui::pink,
                               .name = "Heading"});
  banner->title->object().localPosition.y = -10;
  banner->title->object().size.y = 28;
  tutorial.alert_text = banner->title;
  tutorial.alert = banner->object().add<Animator>("vyr2/hud/tutorial_popup");
  banner->object().setActive(false);
}

void addPassingTitle(Tutorial& tutorial, Object& hud) {
  // Below the minimap and above the ship's buttons, between the weapon tab and the pick-up log.
  Object& strip = ui::banner(hud, "AlertText", {{-98, 155}, {750, 68}});
  strip.tint.a = 0;
  tutorial.AlertText = strip;
  ui::label(strip, {.at = {0, 22},
                    .text = tr("チュートリアル", "Tutorial"),
                    .color = ui::pink,
                    .bold = true,
                    .name = "Text (1)"});
  tutorial.AlertTitle =
      ui::label(strip, {.at = {0, -10}, .fontSize = inEnglish() ? 34.f : 40.f, .shadow = true});
}

// A finger held ahead of a walking player would meet the button as it came along and open the page: so it
// keeps behind the helmet. It keeps its height above the ground he stands on, slopes too, so that it stays
// clear of the edge's arrow at his knees.
class BehindTheHelmet : public Component {
 public:
  static constexpr float aside = 1.1f;
  // Low enough that the field's buttons and the buggy's, which hang above it, never meet it as it bobs.
  static constexpr float height = 0.85f;

  Ref<Object> character;

  void update() override {
    object().localPosition.x = character->turnedInWorld() ? aside : -aside;
    if (const Area* area = currentArea())
      object().localPosition.y = area->standingAt(character->x()).y + height;
  }
};

// The player opens no page while he fights, so the offer steps aside until the fight is over rather than
// answer a tap with nothing.
class AsideInAFight : public Component {
 public:
  Ref<Object> button;
  Ref<move> fighter;

  void update() override { button->setActive(!fighter->attacking()); }
};

void addFloatingButton(Tutorial& tutorial, Object& player) {
  constexpr int order = Sorting::foreground + 1;
  Object& floater = Scene::create("Tutorialbtn", {player.x(), 0});
  floater.add<TutorialBtn>()->character = player;
  Object& canvas = ui::worldCanvas(floater, "Canvas",
                                   {BehindTheHelmet::aside, player.y() + BehindTheHelmet::height}, order);
  canvas.add<BehindTheHelmet>()->character = player;
  Object& button = ui::tapArea(canvas, openButton, {{}, {76, 76}})->object();
  ui::image(button, "Bubble", "ui/hint_bubble", {{}, {84, 84}});
  const auto aside = canvas.add<AsideInAFight>();
  aside->button = button;
  aside->fighter = player.get<move>();
  floater.setActive(false);
  tutorial.Tutorialbtn = floater;
}

}  // namespace

Ref<Tutorial> buildTutorial() {
  const auto tutorial = ui::windowCanvas("Tutorial", depth).add<Tutorial>();
  Object& window = ui::modalPanel(tutorial->object(), "TutorialWindow", {1060, 470});
  ui::closeButton(window, "closeTutorial", bind(tutorial, &Tutorial::close));
  const auto turner = [&](const char* name, float x, const char* glyph) {
    return ui::button(window, name, {.at = {x, -178}, .size = {120, 72}, .icon = glyph});
  };
  tutorial->window = window;
  tutorial->layOutPage = PageView{
      .tutorial = tutorial,
      .title = ui::heading(window, "", "ui/hud_glyphs#book"),
      .body = ui::label(
          window,
          {.at = {274, 10}, .size = {460, 276}, .fontSize = 22, .align = Align::Left, .name = "Text (1)"}),
      .footnote =
          ui::label(window, {.at = {0, -178}, .size = {740, 60}, .color = ui::amber, .name = "Text (2)"}),
      .picture = addTutorialFrame(ui::node(window, "Image"), {0, 10}),
      .previous = turner("previousPage", -446, "ui/hud_glyphs#left"),
      .next = turner("nextPage", 446, "ui/hud_glyphs#right")};
  return tutorial;
}

void addTutorialAlerts(Ref<Tutorial> tutorial, Object& player) {
  Object& hud = ui::canvas("TutorialAlerts", ui::depth::hud - 1);
  addBanner(*tutorial, hud);
  addPassingTitle(*tutorial, hud);
  addFloatingButton(*tutorial, player);
}

}  // namespace VYR1
