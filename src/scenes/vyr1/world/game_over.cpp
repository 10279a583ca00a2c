/*
 * Builds the game over screen: a dimmed backdrop with a banner, a pair of choices and three
 * dialogs. The gameoverbtn component receives every panel and label that it has to show or fill,
 * and the buttons call back into it. The screen is left inactive, and switching it on also starts
 * its slow fade.
 */
#include "vyr1/world/game_over.h"

#include "platform/motion/tween.h"
#include "scenes/kit/ui.h"
#include "scenes/vyr1/world/field_parts.h"

namespace VYR1 {
namespace {

using Handler = void (gameoverbtn::*)();

// Comes up slowly, so that the player's fall is seen.
class SlowEntrance : public Component {
 public:
  // Clears the alpha at each enabling, so the fade over 0.9 seconds starts from nothing even if
  // the screen has been shown before.
  void onEnable() override {
    object().tint.a = 0;
    Tween(object()).fade(object(), 1, 0.9f).ease(Ease::InOutQuad);
  }
};

// Measures from the dialog's own edge, so the answers keep the same distance from it in dialogs of
// different heights.
Ref<Label> addAnswer(Object& dialog, Ref<gameoverbtn> rules, const char* name, float x, Handler handler) {
  const Vec2 at{x, dialog.rect().y + 64};
  return ui::button(dialog, name, {.at = at, .text = " "}, bind(rules, handler))->title;
}

// Leaves 30 pixels free at either side: in the dialog 780 wide, a line is 720.
Ref<Label> addLine(Object& dialog, float y, float height, float fontSize, Color colour) {
  return ui::label(
      dialog, {.at = {0, y}, .size = {dialog.size.x - 60, height}, .fontSize = fontSize, .color = colour});
}

void addChoices(Object& screen, Ref<gameoverbtn> rules) {
  Object& pair = ui::node(screen, "Gameoverbtn", {{0, 10}, {}});
  rules->Gameoverbtn = pair;
  rules->ContinueButton =
      ui::button(pair, "CON", {.at = {-150, 0}, .size = {270, 84}, .text = "Continue", .fontSize = 26},
                 bind(rules, &gameoverbtn::CON));
  ui::button(pair, "GE", {.at = {150, 0}, .size = {270, 84}, .text = "Game End", .fontSize = 26},
             bind(rules, &gameoverbtn::GE));
  Object& button = rules->ContinueButton->object();
  // Moves the title left to make room for the life glyph at 66 and the count at 96, inside a
  // button that reaches 135 to the right.
  rules->ContinueButton->title->object().localPosition.x = -36;
  ui::image(button, "Glyph", "ui/glyphs#life", {{66, 0}, {26, 26}}, ui::pink);
  rules->ContinueCountText = ui::label(button, {.at = {96, 0}, .fontSize = 26, .bold = true});
}

// Each list holds the lines from top to bottom and then the answers, and whoever fills the labels
// by index relies on that order. The handler `no` serves all three dialogs.
void addDialogs(Object& screen, Ref<gameoverbtn> rules) {
  Object& again = ui::modalPanel(screen, "Continue", {780, 420});
  rules->Continue = again;
  rules->Continue_LanguageText = {addLine(again, 120, 120, 24, ui::pale),
                                  addLine(again, 20, 40, 20, ui::mint), addLine(again, -40, 66, 20, ui::teal),
                                  addAnswer(again, rules, "conok", -120, &gameoverbtn::conok),
                                  addAnswer(again, rules, "no", 120, &gameoverbtn::no)};
  Object& giveUp = ui::modalPanel(screen, "Gameend", {680, 360});
  rules->Gameend = giveUp;
  rules->Gameend_LanguageText = {addLine(giveUp, 86, 130, 24, ui::pale),
                                 addLine(giveUp, -20, 40, 20, ui::amber),
                                 addAnswer(giveUp, rules, "endok", -120, &gameoverbtn::endok),
                                 addAnswer(giveUp, rules, "no", 120, &gameoverbtn::no)};
  Object& error = ui::modalPanel(screen, "ErrorWindow", {860, 360});
  rules->ErrorWindow = error;
  rules->ContinueError_LanguageText = {addLine(error, 50, 120, 21, ui::pale),
                                       addAnswer(error, rules, "no", 0, &gameoverbtn::no)};
}

}  // namespace

Ref<gameoverbtn> buildGameOver() {
  // The rules sit on the main canvas and not on the screen they control, so they stay active while
  // that screen is switched off.
  const Ref<gameoverbtn> rules = Scene::find("MainCanvas")->add<gameoverbtn>();
  Object& screen = ui::node(ui::windowCanvas("GameOverCanvas", ui::depth::gameOver), "GameOver");
  rules->Gameover = screen;
  screen.add<SlowEntrance>();
  ui::dimmer(screen);
  ui::label(ui::banner(screen, "Banner", {{0, 150}, {900, 110}}),
            {.text = "GAME OVER", .fontSize = 60, .color = ui::pink, .bold = true})
      ->style.letterSpacing = 16;
  addChoices(screen, rules);
  addDialogs(screen, rules);
  // Comes after everything has been attached; the caller gets the rules, whose `Gameover` is the
  // way to switch the screen on.
  screen.setActive(false);
  return rules;
}

}  // namespace VYR1
