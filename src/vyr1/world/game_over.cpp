/*
 * Runs the choice after a death: spend a continue and go on with half life and charge, or return
 * to the base without materials and stones. OpenGameOver() shows the window and closes the others,
 * CON() and GE() fill a confirming dialog, and conok() and endok() carry the choice out.
 * setDialog() shows one of the four panels at a time. Both ways pass through resumeWith(), which
 * frees the player and saves life and battery.
 */
#include "vyr1/world/game_over.h"

#include <fmt/format.h>

#include "common/language.h"
#include "common/save_data.h"
#include "common/sound_players.h"
#include "common/system_script.h"
#include "platform/core/host.h"
#include "platform/io/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "vyr1/items/inventory.h"
#include "vyr1/items/item_drone.h"
#include "vyr1/items/item_menu.h"
#include "vyr1/items/weapon_button.h"
#include "vyr1/items/weapon_tab.h"
#include "vyr1/world/buggy.h"
#include "vyr1/world/map.h"
#include "vyr1/world/player.h"
#include "vyr1/world/resume_point.h"
#include "vyr1/world/standings.h"
#include "vyr1/world/story_calls.h"
#include "vyr1/world/temperature.h"
#include "vyr1/world/vitals.h"
#include "vyr1/world/warp.h"

namespace VYR1 {
namespace {

// The count comes from the labels alone: a braced list with too many texts does not compile, and
// one with too few blanks the labels left over.
template <size_t count>
void fill(const std::array<Ref<Label>, count>& labels, const std::array<std::string, count>& texts) {
  for (size_t i = 0; i < count; ++i) labels[i]->text = texts[i];
}

void resumeWith(int life, int charge) {
  HP::hp = life;
  battery::Battery = charge;
  battery::emptyFlag = false;
  // Set before storeMoveMode(), so that the mode of the dying player is not what gets stored.
  move::movemode = MoveMode::Free;
  storeMoveMode();
  HP::save();
  battery::save();
}

// Whoever died in a lake comes round on the near shore, beside the buggy; and a kill finds him there.
void comeRound() {
  const Standings sound = standingsNow();
  // Whoever already stands at the sound place is not moved; the comparison is exact.
  if (sound.player != move::instance->object().position().xy()) move::instance->placeAt(sound.player);
  if (sound.buggy != buggy::instance->object().position().xy()) buggy::instance->placeAt(sound.buggy);
  storeStandings();
}

void endDrinks() {
  SystemScript::koukaTime_hot = SystemScript::koukaTime_cold = 0;
  SystemScript::koukaFlag_hot = SystemScript::koukaFlag_cold = false;
  ondo::SaveOndo();
}

void emptyBag() {
  for (const ItemId id : enumValues<ItemId>()) {
    // Stone is named on its own, so it goes whether or not the table counts it as a material; Body
    // is a material that stays.
    const bool lost = id == ItemId::Stone || (itemlist::of(id).isMaterial() && id != ItemId::Body);
    if (lost && itemlist::held(id)) Inventory::itemupdate(id, Inventory::Change::RemoveAll);
  }
  // The stones are gone by now, so the stone weapon and the current choice are cleared with them.
  weaponbtn::stone = false;
  weaponbtn::mode = weaponbtn::Weapon::None;
  weaponbtn::weapon2();
}

}  // namespace

void gameoverbtn::start() {
  // A missing count means a fresh run with all continues, and a stored one outside the range is
  // pulled back into it.
  const int stored = SaveData::GetInt(keyOf(KEY::continueCount), continuesPerRun);
  SystemScript::continuecount = std::clamp(stored, 0, continuesPerRun);
}

void gameoverbtn::OpenGameOver() {
  ContinueCountText->text = std::to_string(SystemScript::continuecount);
  ContinueButton->interactable = SystemScript::continuecount != 0;
  SystemScript::woobloodtime = 0;
  storeMoveMode();
  SaveData::Save();
  Gameover->setActive(true);
  closeOtherWindows();
  setSE::SE(setSE::GameOver);
}

void gameoverbtn::closeOtherWindows() {
  const MoveMode dying = move::movemode;
  object().get<itembtn>()->GameOverClose();
  if (const auto drone = Scene::find<itemdrone>()) drone->closebtn();
  mapui::instance->close3();
  warpCanvas::instance->GameOverClose();
  buggy::instance->alertWindow->setActive(false);
  weapontab::closeIfPresent();
  closeStoryWindows();
  move::movemode = dying;  // whatever a window did to the lock as it closed
}

void gameoverbtn::setDialog(Ref<Object> shown) {
  for (const Ref<Object>& panel : {Gameoverbtn, Continue, Gameend, ErrorWindow})
    panel->setActive(panel == shown);
}

void gameoverbtn::hide() {
  setDialog(Gameoverbtn);
  Gameover->setActive(false);
}

void gameoverbtn::CON() {
  setSE::SE(setSE::Open);
  // This is the count before the continue is spent; setContinue() lowers it only after the player
  // has confirmed.
  const int left = SystemScript::continuecount;
  fill(
      Continue_LanguageText,
      {tr(fmt::format("コンティニューしますか？\n\nあと{}回実行可能です", left),
          fmt::format("Continue?\n\nRemaining \"{}\" times you can be continue", left)),
       tr("BATTERY  50%  LIFE  50%  の状態で再開します。", "It can resume the BATTERY 50%, LIFE 50% states."),
       tr("コンティニュー実行可能回数はGame Endを選択すると回復します。",
          "You can recover the continue number of times, if push a \"Game End\" button."),
       tr("はい", "Yes"), tr("いいえ", "No")});
  setDialog(Continue);
}

void gameoverbtn::GE() {
  setSE::SE(setSE::Open);
  fill(Gameend_LanguageText,
       {tr("拠点へもどりますか？\nアイテムリストの中身は\n全て失われます。",
           "Do you return to the spaceship base? Contents in Item list, all will be lost."),
        tr("※ツールリストの石も全て失われます", "*The stone in Tools List also will lose."),
        tr("はい", "Yes"), tr("いいえ", "No")});
  setDialog(Gameend);
}

void gameoverbtn::no() {
  setSE::SE(setSE::Back);
  setDialog(Gameoverbtn);
}

void gameoverbtn::conok() {
  setSE::SE(Host::reachable() ? setSE::Open : setSE::Refuse);
  // Without a connection the error dialog opens instead, and no continue is spent.
  if (Host::reachable()) return setContinue();
  fill(ContinueError_LanguageText,
       {tr("インターネットの接続が確認できなかったため、コンティニューできませんでした。",
           "You can't continue, because it lost the Internet."),
        tr("はい", "OK")});
  setDialog(ErrorWindow);
}

void gameoverbtn::setContinue() {
  const SaveData::Together oneSave;
  move::instance->Continue();
  hide();
  SystemScript::continuecount = std::max(SystemScript::continuecount - 1, 0);
  SaveData::SetInt(keyOf(KEY::continueCount), SystemScript::continuecount);
  comeRound();
  // Halves are cut to whole numbers: a maximum of 75 gives 37.
  resumeWith(HP::maxHP / 2, battery::maxbattery / 2);
}

void gameoverbtn::endok() {
  const SaveData::Together oneSave;
  hide();
  // The running count is refilled here and its key removed below, so that start() also falls back
  // to the full number.
  SystemScript::continuecount = continuesPerRun;
  endDrinks();
  emptyBag();
  for (const KEY key :
       {KEY::initPos, KEY::initMuki, KEY::initCamera, KEY::initBack, KEY::initFront, KEY::continueCount}) {
    SaveData::Remove(keyOf(key));
  }
  // Written after the field's place keys are removed, so the base is not paired with a position
  // from another scene.
  SaveData::SetString(keyOf(KEY::initScene), baseScene);
  resumeWith(HP::maxHP, battery::maxbattery);
  // Saved free, but held until the ship loads: a drain in the field's last frame would reach the save.
  move::movemode = MoveMode::Locked;
  // The settings store also holds the death marks of enemypoint, so those are forgotten with the
  // rest.
  Preferences::wipe();
  setSE::SE(setSE::Open);
  Scene::load(baseScene);
}

void debugDialog::closebtn() {
  // Brings the first panel back before this dialog destroys itself, so that the player can choose
  // again.
  Scene::find<gameoverbtn>()->no();
  object().destroy();
}

}  // namespace VYR1
