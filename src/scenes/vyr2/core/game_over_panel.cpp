/*
 * Builds the game over screen on one canvas: a dimmed backdrop with the title, the row of choices,
 * and a question window each for continuing and for ending the game. GameOverManager receives
 * every part that it has to show, hide or fill with text, and the buttons call its methods. Its
 * nextArea is not set here; wireHud does that once the exits stand.
 */
#include "scenes/vyr2/core/game_over_panel.h"

#include "platform/motion/animator.h"
#include "scenes/vyr2/core/hud_layout.h"
#include "vyr2/core/game_over_manager.h"

namespace VYR2 {

namespace {

using Panel = GameOverManager;

constexpr Vec2 choiceSize{280, 84};
constexpr float choiceY = 10;

// Dimmer and title hang under one object, so switching that on brings up both.
Object& buildBackdrop(Object& canvas) {
  Object& back = ui::node(canvas, "backImage");
  ui::dimmer(back, 0.72f);
  // Below the minimap and between the gauges and the weapon tab.
  Object& title = ui::banner(back, "Title", {{0, 130}, {900, 104}});
  ui::label(title, {.text = "GAME OVER", .fontSize = 60, .color = ui::pink, .bold = true})
      ->style.letterSpacing = 14;
  back.add<Animator>("vyr2/hud/game_over");
  back.setActive(false);
  return back;
}

void buildChoices(Object& canvas, Ref<Panel> panel) {
  Object& main = ui::node(canvas, "main");
  // Every choice has the same size and height; only the place, text, glyph and method differ.
  const auto choice = [&](std::string name, float x, std::string text, Picture glyph, void (Panel::*push)()) {
    return ui::button(main, std::move(name), {{x, choiceY}, choiceSize, std::move(text), glyph, 26},
                      bind(panel, push));
  };
  panel->continueButton =
      choice("ContinueButtonPush", -160, "Continue", "ui/glyphs#life", &Panel::ContinueButtonPush);
  panel->endButton =
      choice("GameEndButtonPush", 160, "Game End", "ui/glyphs#home", &Panel::GameEndButtonPush);
  // This one keeps the object and not the button, for switching it on and off. It lies over the
  // other two: it spans -140 to 140, while Continue reaches to -20 and Game End starts at 20. So
  // it has to stay off while they show.
  panel->retryButton =
      choice("RetryButtonPush", 0, "Retry", hudGlyph("back"), &Panel::RetryButtonPush)->object();
  panel->retryButton->setActive(false);

  Object& left = panel->continueButton->object();
  // The words and the number are two labels aligned towards each other, so the count can change
  // without touching the words. Both hang under the Continue button and vanish with it.
  ui::label(left, {.at = {4, -66}, .text = tr("のこり", "Left:"), .align = Align::Right, .shadow = true});
  panel->continueCount = ui::label(left, {.at = {16, -66},
                                          .fontSize = 26,
                                          .color = ui::pink,
                                          .align = Align::Left,
                                          .bold = true,
                                          .shadow = true});
  ui::label(panel->endButton->object(),
            {.at = {0, -66}, .text = tr("拠点へもどる", "Back to the base"), .shadow = true});
  main.setActive(false);
  panel->main = main;
}

// The height is taken from the window's own rect, so that both question windows can use this
// although one is 380 tall and the other 340. Returns the title, as the button is made without a
// text.
Ref<Label> addAnswer(Object& question, std::string name, float x, Action onClick) {
  return ui::button(question, std::move(name), {.at = {x, question.rect().y + 60}}, std::move(onClick))
      ->title;
}

// The three labels differ in size and colour but start without words; the panel holds them to be
// filled in.
void buildContinueQuestion(Object& canvas, Ref<Panel> panel) {
  Object& window = ui::modalPanel(canvas, "continueDialog", {740, 380}, {0, -70});
  panel->continueDialog = window;
  panel->continueText1 = ui::label(window, {.at = {0, 104}, .size = {680, 116}, .fontSize = 24});
  panel->continueText2 = ui::label(window, {.at = {0, 14}, .size = {680, 36}, .color = ui::mint});
  panel->continueText3 =
      ui::label(window, {.at = {0, -42}, .size = {680, 60}, .fontSize = 18, .color = ui::teal});
  panel->continueNoButtonText =
      addAnswer(window, "ContinueNoButtonPush", -120, bind(panel, &Panel::ContinueNoButtonPush));
  panel->continueYesButtonText =
      addAnswer(window, "ContinueYesButtonPush", 120, bind(panel, &Panel::ContinueYesButtonPush));
}

// Built like the continue question, with two lines instead of three.
void buildGameEndQuestion(Object& canvas, Ref<Panel> panel) {
  Object& window = ui::modalPanel(canvas, "gameEndDialog", {620, 340}, {0, -60});
  panel->gameEndDialog = window;
  panel->gameEndText1 = ui::label(window, {.at = {0, 78}, .size = {560, 120}, .fontSize = 24});
  panel->gameEndText2 = ui::label(window, {.at = {0, -20}, .size = {560, 36}, .color = ui::amber});
  panel->gameEndNoButtonText =
      addAnswer(window, "GameEndNoButtonPush", -120, bind(panel, &Panel::GameEndNoButtonPush));
  panel->gameEndYesButtonText =
      addAnswer(window, "GameEndYesButtonPush", 120, bind(panel, &Panel::GameEndYesButtonPush));
}

}  // namespace

Ref<GameOverManager> buildGameOverPanel() {
  Object& canvas = ui::windowCanvas("GameOver", ui::depth::gameOver);
  // The manager must be there before the builders run, since they store their parts in it and bind
  // the buttons to it.
  const auto panel = canvas.add<GameOverManager>();
  panel->backImage = buildBackdrop(canvas);
  buildChoices(canvas, panel);
  buildContinueQuestion(canvas, panel);
  buildGameEndQuestion(canvas, panel);
  return panel;
}

}  // namespace VYR2
