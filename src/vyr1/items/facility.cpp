/*
 * Runs the scene inside the ship, which shows one of three panels according to the static mode. A
 * tab stores the new mode and loads the same scene again, and start then switches the panels to
 * match.
 */
#include "vyr1/items/facility.h"

#include "common/fade.h"
#include "common/sound_players.h"
#include "platform/scene/scene.h"
#include "vyr1/items/processing.h"
#include "vyr1/items/story_calls.h"
#include "vyr1/items/upgrades.h"
#include "vyr1/items/warehouse.h"
#include "vyr1/world/player.h"

namespace VYR1 {

void characterset::start() {
  MainSoundScript::setMusic(MainSoundScript::Ship);
  kyoka->setActive(mode == Mode::Upgrade);
  kakou->setActive(mode == Mode::Processing);
  souko->setActive(mode == Mode::Warehouse);
  if (mode == Mode::Upgrade) showTutorialOnce(ItemTutorial::Upgrades);
  if (mode == Mode::Processing) showTutorialOnce(ItemTutorial::Processing);
}

void characterset::refreshPanel() {
  if (const auto panel = Scene::find<VYR1::kyoka>()) panel->refresh();
  if (const auto panel = Scene::find<VYR1::kakou>()) panel->refresh();
  if (const auto panel = Scene::find<VYR1::souko>()) panel->refresh();
}

void kakou_kyouka::switchTo(characterset::Mode mode) {
  setSE::SE(setSE::Tap);
  // Must be set before the load, since the new scene's start reads it.
  characterset::mode = mode;
  Scene::load(characterset::sceneName);
}

void close::Close() {
  // Only the first tap counts; another during the fade would start a second one.
  if (!std::exchange(btntouchflag, false)) return;
  setSE::SE(setSE::Back);
  Scene::find<Fade>("FadeCanvas")->FadeIn(fadeStep, [] {
    Scene::load(baseScene);
    move::movemode = MoveMode::Free;
  });
}

}  // namespace VYR1
