/*
 * Runs the developer keys and then refreshes the status texts from the game's statics. The two
 * switches flip nothing but a static flag; the next update() shows or hides the view and changes
 * the titles.
 */
#include "debug/vyr2_overlay.h"

#include <fmt/core.h>
#include <fmt/format.h>

#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "vyr2/actors/enemy_controller.h"
#include "vyr2/core/game_manager.h"
#include "vyr2/core/vyr2_debug.h"
#include "vyr2/story/tutorial_manager.h"

namespace VYR2 {

namespace {

using G = GameManager;

void obeyKeys() {
  if (Input::keyPressed("B")) G::battery = G::fullBattery();
  // Tested before the plain L, so that Shift+L does not also fill life. It takes 1 in each frame
  // while held: a life of 30 is gone after 30 frames.
  if (Input::keyHeld("L") && (Input::keyHeld("Left Shift") || Input::keyHeld("Right Shift"))) {
    G::life = std::max(0.f, G::life - 1);
  } else if (Input::keyPressed("L")) {
    G::life = G::fullLife();
  }
  if (Input::keyHeld("T") && Input::keyPressed("1")) G::tutorial->SetAlert(TutorialKind::Tutorial1);
}

const char* octopusState() {
  // The flag goes first, so an octopus that is out reads as present whatever her life.
  if (G::octpusBig_EmergenceFlag) return "タコ大[出現中]";
  return G::octpus->get<EnemyController>()->life <= 0 ? "タコ大[死亡]" : "タコ大[帰宅]";
}

}  // namespace

void DebugOverlay::ChangeBatteryStateButtom() { VYR2Debug::batteryUseMode = !VYR2Debug::batteryUseMode; }

void DebugOverlay::update() {
  obeyKeys();
  viewObject->setActive(isViewingState);
  batteryStateText->text =
      VYR2Debug::batteryUseMode ? "バッテリー減らないモードに変更" : "バッテリー減りモードに変更";
  viewStateText->text = isViewingState ? "ステータス非表示にする" : "ステータスを表示する";
  processingStateText->text = fmt::format("【デバッグ】現在のBAG重量:{}/{}", G::bagWeight, G::MAXBagWeight);
  gameStateText->text = fmt::format("GameState[{}]", enumName(G::gameState));
  eventStateText->text = fmt::format("{} / イベント[{}]", enumName(G::area), VYR2Debug::eventMemo);
  // Without an octopus the label keeps its last text.
  if (G::octpus) octpusBigStateText->text = octopusState();
}

}  // namespace VYR2
