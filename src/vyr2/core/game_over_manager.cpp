/*
 * Opens the game-over panel on a death and carries out the way on that follows. GameOver sets the
 * game state and counts the death, then offerWaysOn picks what to show: a forced exit from the
 * ruin, the retry button in a boss fight, or the free choice of continuing or going home. The two
 * free choices go through a question that takes the place of the main part, and nothing is spent
 * until its yes button is pushed. Each way out closes the panel and refills life and battery, in
 * GameManager and in SaveData alike.
 */
#include "vyr2/core/game_over_manager.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include "common/captions.h"
#include "common/fade.h"
#include "common/language.h"
#include "common/save_data.h"
#include "platform/ui/button.h"
#include "vyr2/actors/buggy_controller.h"
#include "vyr2/actors/player_controller.h"
#include "vyr2/actors/weapon_manager.h"
#include "vyr2/core/dialog_window.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/map_manager.h"
#include "vyr2/core/menu_manager.h"
#include "vyr2/core/next_area.h"
#include "vyr2/core/save_key.h"
#include "vyr2/items/item_manager.h"
#include "vyr2/items/simple_base_camp_window.h"
#include "vyr2/story/device_controller.h"
#include "vyr2/story/event_manager.h"
#include "vyr2/story/tutorial_manager.h"
#include "vyr2/story/tutorial_window.h"

namespace VYR2 {

namespace {

using G = GameManager;

constexpr float forcedExitDelay = 1;
constexpr float forcedExitFadeStep = 0.01f;
constexpr float half = 0.5f, whole = 1;

// A share of 0.5 turns a full life of 200 into 100, which is the 50% that the continue question
// promises.
void setVitals(float share) {
  G::life = G::fullLife() * share;
  G::battery = G::fullBattery() * share;
  SaveData::SetFloat(SaveKey::initLife, G::life);
  SaveData::SetFloat(SaveKey::initBattery, G::battery);
}

void setContinues(int count) {
  G::continueCount = count;
  SaveData::SetInt(SaveKey::continueCount, count);
}

// A blow that was under way can land after any of them has opened.
void closeWindows() {
  G::menu->CloseGameOver();
  G::mapManager->CloseGameOver();
  G::device->CloseGameOver();
  G::tutorial->window->object().setActive(false);
  G::dialog->object().setActive(false);
}

// True only between two story flags: once KILL_WHITENONHEAD is set and until BROKEN_UNDERGROUND
// is. The range test relies on the order of AreaList, so an area inserted between UnderGroundArea1
// and UnderGroundArea3 would count as underground too.
bool inCollapsingRuin() {
  const bool underground = G::area == AreaList::UnderGroundBossArea ||
                           (G::area >= AreaList::UnderGroundArea1 && G::area <= AreaList::UnderGroundArea3);
  return underground && EventManager::CheckFlag(EventFlagList::KILL_WHITENONHEAD) &&
         !EventManager::CheckFlag(EventFlagList::BROKEN_UNDERGROUND);
}

}  // namespace

void GameOverManager::GameOver() {
  // backImage stays active while a question is open, so a further blow cannot count the same death
  // twice or start a second forced exit.
  if (backImage->activeSelf() || G::gameState == GameState::Ending) return;
  SEController::SetSE(Sound::GameOver);
  closeWindows();
  G::gameState = GameState::GameOver;
  SaveData::SetInt(SaveKey::deadCount, ++G::deadCount);
  SaveData::Save();
  G::releaseAllClinging();
  G::detoxificationFlag = true;
  // The buttons are decided before the panel shows, because hide leaves continueButton and
  // endButton as the last death set them.
  offerWaysOn();
  backImage->setActive(true);
  main->setActive(true);
}

void GameOverManager::offerWaysOn() {
  const bool forcedOut = inCollapsingRuin();
  const bool freeChoice = !forcedOut && !G::inBossFight();
  continueCount->text = std::to_string(G::continueCount);
  // At 0 the button still shows but cannot be pushed, which keeps ContinueYesButtonPush from
  // taking the count below zero.
  continueButton->interactable = G::continueCount != 0;
  continueButton->object().setActive(freeChoice);
  endButton->object().setActive(freeChoice);
  retryButton->setActive(G::inBossFight());
  if (!forcedOut) return;
  // forceOut is handed to the fade as its callback, so the panel stays up through the delay and no
  // button is needed to leave.
  after(forcedExitDelay,
        [this] { G::fade->FadeIn(forcedExitFadeStep, bind(Ref(this), &GameOverManager::forceOut)); });
}

void GameOverManager::forceOut() {
  hide();
  setVitals(half);
  nextArea->MoveSceneEvent(Exit::Right);
}

// Both questions are closed as well, since the yes buttons get here with theirs still open.
// Clearing backImage lets GameOver run again.
void GameOverManager::hide() {
  for (const Ref<Object>& part : {backImage, main, continueDialog, gameEndDialog, retryButton}) {
    part->setActive(false);
  }
}

// Shared by continue and retry. A retry costs no continue, because only ContinueYesButtonPush
// lowers the count.
void GameOverManager::reviveOnTheSpot() {
  SEController::SetSE(Sound::Confirm);
  hide();
  setVitals(half);
  G::gameState = GameState::Main;
}

void GameOverManager::ask(Object& question) {
  SEController::SetSE(Sound::Open);
  main->setActive(false);
  question.setActive(true);
}

void GameOverManager::backOutOf(Object& question) {
  SEController::SetSE(Sound::Back);
  main->setActive(true);
  question.setActive(false);
}

// The number shown still includes the continue being asked about: with 3 left it says 3, and yes
// leaves 2.
void GameOverManager::ContinueButtonPush() {
  continueText1->text =
      tr(fmt::format("コンティニューしますか？\n\nあと{}回実行可能です", G::continueCount),
         fmt::format("Continue?\n\nRemaining \"{}\" times you can be continue", G::continueCount));
  continueText2->text =
      tr("BATTERY  50%  LIFE  50%  の状態で再開します。", "It can resume the BATTERY 50%, LIFE 50% states.");
  continueText3->text = tr("コンティニュー実行可能回数はGame Endを選択すると回復します。",
                           "You can recover the continue number of times, if push a \"Game End\" button.");
  titleAnswers(*continueYesButtonText, *continueNoButtonText);
  ask(*continueDialog);
}

void GameOverManager::ContinueYesButtonPush() {
  setContinues(G::continueCount - 1);
  reviveOnTheSpot();
}

void GameOverManager::GameEndButtonPush() {
  gameEndText1->text = tr("拠点へもどりますか？\nアイテムリストの中身は\n全て失います。",
                          "Do you return to the spaceship base? Contents in Item list, all will be lost.");
  gameEndText2->text = tr("※ツールリストの石も全て失います", "*The stone in Tools List also will lose.");
  titleAnswers(*gameEndYesButtonText, *gameEndNoButtonText);
  ask(*gameEndDialog);
}

void GameOverManager::GameEndYesButtonPush() {
  // The bag is emptied first, so that SelectUsable chooses a weapon from what is left.
  ItemManager::LostBagItems();
  G::targetPlayer->weaponManager->SelectUsable();
  setContinues(Default::maxContinueCount_VYR2);
  setVitals(whole);
  // Drink effects end here and their clocks go back to full, so neither carries over to the base.
  G::hotDrinkingFlag = G::coldDrinkingFlag = false;
  G::hotDrinkingTime = G::coldDrinkingTime = Default::maxDrinkTime;
  hide();
  G::simpleBaseCampWindow->Warp(SimpleBaseCampData::mainBase());
  G::targetPlayer->characterShadow->setActive(true);
  G::targetBuggy->CheckPosition();
}

}  // namespace VYR2
