#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "vyr2/actors/weapon_list.h"
#include "vyr2/core/game_state.h"
#include "vyr2/core/map_data.h"
#include "vyr2/core/save_status.h"
#include "vyr2/items/item_data.h"
#include "vyr2/items/simple_base_camp_data.h"
#include "vyr2/story/tutorial_kind.h"

class CameraShake;
class Fade;

namespace VYR2 {

class AreaController;
class BuggyController;
class ClingingSpecies;
class DeviceController;
class DialogWindow;
class MapManager;
class MenuManager;
class PlayerController;
class SimpleBaseCampController;
class SimpleBaseCampWindow;
class TutorialManager;

// The game in progress. The statics are a cache that outlives scenes: each start of the main scene
// rebuilds them from the store's live keys. The clocks that run on them are in `Survival`.
class GameManager : public Component {
 public:
  // As a life or a battery: its gauge fills it when it starts.
  static constexpr float toBeFilled = -1;
  // As `haveSimpleBaseCampBattery`.
  static constexpr float noCampCarried = -1;

  static inline GameState gameState = GameState::Main;
  static inline double playTime = 0;
  static inline int deadCount = 0;
  static inline int continueCount = 0;
  static inline Ending ending{};

  // The suit.
  static inline float life = toBeFilled, battery = toBeFilled;
  static inline int lifeLevel = 0, batteryLevel = 0, knifeLevel = 0;
  static inline bool batteryEmptyFlag = false;
  static inline WeaponList weaponMode{};
  static inline Buddy followBuddy = Buddy::None;
  static inline int playerGageValue = 0;
  static inline bool hotDrinkingFlag = false, coldDrinkingFlag = false;
  static inline float hotDrinkingTime = 0, coldDrinkingTime = 0;
  static inline bool poisonDamageFlag = false;
  // A request to clear the poison at once.
  static inline bool detoxificationFlag = false;
  static inline bool insectSprayFlag = false;

  // Belongings.
  static inline std::vector<ItemData> items;
  // The display orders of the bag and of the chest.
  static inline std::vector<ItemList> haveItemList, stockItemList;
  static inline int MAXBagWeight = 0, MAXBagSpace = 0, bagWeight = 0;
  static inline bool haveHighEnergy = false;

  // The buggy, the ship and the camps.
  static inline int buggyLevel = 0;
  static inline float buggyBattery = toBeFilled;
  static inline bool buggyContactFlag = false;
  static inline bool nextAreaContactFlag = false;
  static inline SpaceShipMode spaceShipMode = SpaceShipMode::Upgrade;
  static inline bool repairSpaceShipFlag = false;
  static inline std::vector<SimpleBaseCampData> simpleBaseCamps;
  static inline Ref<SimpleBaseCampController> contactSimpleBaseCamp;
  static inline bool sbcOnBuggy = false;
  static inline float haveSimpleBaseCampBattery = noCampCarried;
  static inline float haveSimpleBaseCampSendAcceptTime = 0;

  // The world.
  static inline AreaList area = AreaList::BaseCamp;
  static inline AreaTemperature areaTemperature = AreaTemperature::Normal;
  static inline bool emergencyTemperatureFlag = false;
  static inline std::vector<Ref<Object>> poisonGasList;
  static inline float sandStormTime = 0;
  static inline bool sandStormFlag = false;
  static inline std::vector<MapPinData> mapPins;
  static inline SaveGameStatus saveGameStatus;
  static inline SavePlayerStatus savePlayerStatus;
  static inline SaveBuggyStatus saveBuggyStatus;

  // Creatures: those that cling to the player, those that cling to the buggy, and the big octopus.
  static inline std::vector<Ref<Object>> seaAnemone_adhesionList, starfishSpider_adhesionList,
      snails_adhesionList;
  static inline std::vector<Ref<ClingingSpecies>> snails_buggyAdhesionList, seaAnemone_buggyAdhesionList;
  static inline bool octpusBig_EmergenceFlag = false;
  static inline int octpusBig_EmergenceCount = 0;
  static inline float octpusBig_EmergenceTime = 0;

  // Goals, tutorials and the older message window.
  static inline int goal_killEnemyCount = 0, goal_collectStoneCount = 0;
  static inline std::vector<ItemList> goal_createItemList;
  static inline std::vector<TutorialKind> deviceTutorialList;
  static inline std::vector<CharacterData> characterDatas;
  static inline bool isWaiting = false;

  // The scene's main objects; each is empty in a scene that has none.
  static inline Ref<Fade> fade;
  static inline Ref<DialogWindow> dialog;
  static inline Ref<PlayerController> targetPlayer;
  static inline Ref<BuggyController> targetBuggy;
  static inline Ref<CameraShake> cameraShake;
  static inline Ref<MapManager> mapManager;
  static inline Ref<SimpleBaseCampWindow> simpleBaseCampWindow;
  static inline Ref<DeviceController> device;
  static inline Ref<MenuManager> menu;
  static inline Ref<Object> octpus;
  static inline Ref<AreaController> common_areaController;
  static inline Ref<TutorialManager> tutorial;

  // Forgets the game in progress, so that the main scene's next start reads it anew.
  static void ResetStaticData();
  // "01:01:01"
  static std::string GetPlayTime(uint64_t time);

  static float fullLife() { return static_cast<float>(lifeLevel) * Default::vitalPerLevel; }
  static float fullBattery() { return static_cast<float>(batteryLevel) * Default::vitalPerLevel; }
  // He rides while his body sits in the buggy, whatever a creature's hold or a script makes of him there.
  static bool playerIsRiding();
  // An extreme climate without the drink against it.
  static bool exposedToClimate();
  static bool anythingClings();
  static void releaseAllClinging();
  // While this holds the game cannot be saved by hand or by the clock, and a death offers a retry.
  static bool inBossFight();

  // What the start step publishes.
  Ref<PlayerController> player;
  Ref<BuggyController> buggyObj;
  Ref<Object> mainCamera;
  Ref<Fade> fadeCanvas;
  Ref<DialogWindow> dialogWindow;
  Ref<Object> octpusBig;
  Ref<DeviceController> deviceController;
  Ref<MenuManager> menuManager;
  Ref<AreaController> areaController;
  Ref<TutorialManager> tutorialManager;

  GameManager();

  void start() override;

 private:
  void placeView();
  void publishScene();
};

}  // namespace VYR2
