/*
 * Enters Episode 2's main scene from stored state or through the title, and walks the player about
 * with a held finger. Walking aims a short way ahead, at a point of the screen where the press
 * hits neither a control nor an exit arrow, and gives up when no progress is made. Taking an exit
 * builds on walking, and is judged by the area and game state reached, not by the walk.
 */
#include "support/vyr2_game.h"

#include "common/save_data.h"
#include "common/system_script.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"
#include "vyr2/actors/enemy_controller.h"
#include "vyr2/core/camera_controller.h"
#include "vyr2/core/save_key.h"
#include "vyr2/story/event_flag.h"
#include "vyr2/story/event_point.h"

namespace VYR2 {
namespace {

constexpr int patience = 600;

// A point of that column of the screen where a press only walks: a held exit arrow would take its exit.
Vec2 freePointAt(float x) {
  constexpr float rows[] = {215, 180, 255, 295, 335, 415, 495, 575};
  constexpr float cameraStep = 16;
  // The pointer counts y from the bottom, the rows from the top.
  const auto free = [](float x, float y) {
    const std::string tag = Pointer::at({x, Screen::height - y}).tag;
    return tag != "ui" && tag != EventPoint::tapTag && !tag.ends_with("_arrow");
  };
  for (float y : rows) {
    // Tests 16 to either side of the column, as the picture may shift under the finger while the
    // camera follows.
    if (free(x - cameraStep, y) && free(x + cameraStep, y)) return {x, y};
  }
  // With no free row, the first one is used all the same.
  return {x, rows[0]};
}

}  // namespace

void Vyr2Game::quietStory() {
  using enum EventFlagList;
  for (EventFlagList flag : {FIRST_TAKE_FOOD, FIRST_HALFBATTERY, FIRST_LOOK_WHITEWOMAN, COULDNOT_FIND_ANIK,
                             FIND_ANIK, BACK_CAMP_WITH_ANIK, CANNOT_THROUGH_MAGMA, FIRST_VISIT_MONSTERVILLAGE,
                             BROKEN_RUBBLE, FIRST_VISIT_UNDERGROUND}) {
    EventFlag::Set(flag, true);
  }
  for (TutorialKind kind : enumValues<TutorialKind>()) SaveData::SetBool(enumName(kind), true);
}

void Vyr2Game::enter(AreaList area, std::optional<float> x) {
  const AreaPlan& target = planOf(area);
  // Without an x, the player arrives where the area's first exit would bring him in.
  const Vec2 at = target.standing(x.value_or(target.arrivalX(target.exits.front())));
  // Both are stored before the load, which takes the place and the area from them.
  SaveData::SetClass(SaveKey::savePlayerStatus, SavePlayerStatus{.playerPosition = at});
  SaveData::SetClass(SaveKey::saveGameStatus, SaveGameStatus{.area = area});
  loadScene("Main_VYR2");
  wait(1);
  // The camera is found only once the new scene is there, and is then set at the player's place.
  Scene::find<CameraController>()->InitPosition(at, PlayerDirection::left);
  waitSeconds(0.25f);
}

void Vyr2Game::continueFrom(const std::string& slotButton) {
  SystemScript::gameVersion = SystemScript::GameVersion::VYR2;
  loadScene("title");
  for (const char* button : {"StartBtn", "StartSelect_Continue", slotButton.c_str()}) {
    waitSeconds(2);
    tap(button);
  }
  until("Main_VYR2");
}

void Vyr2Game::clearCreatures() {
  for (const Ref<EnemyController>& creature : Scene::findAll<EnemyController>()) creature->object().destroy();
  wait(1);
}

bool Vyr2Game::walkTo(float x) {
  constexpr float closeEnough = 0.11f, reach = 1.5f;
  const AreaList area = GameManager::area;
  const auto toGo = [&] { return x - player().object().x(); };
  const auto aim = [&] {
    // Aims at most 1.5 ahead: from x 10 towards 20 the finger is at 11.5, and from 19 it is at 20.
    return freePointAt(onScreen({player().object().x() + std::clamp(toGo(), -reach, reach), 0}).x);
  };
  press(aim());
  float best = std::abs(toGo());
  for (int idle = 0; idle < patience && best > closeEnough && GameManager::area == area; ++idle) {
    move(aim());
    // Only a new shortest distance resets the count, so pacing to and fro or standing at a wall
    // ends the walk after some 600 moves.
    if (std::abs(toGo()) >= best) continue;
    best = std::abs(toGo());
    idle = 0;
  }
  release();
  // Being carried into another area counts as false, even if he came close enough first.
  return GameManager::area == area && best <= closeEnough;
}

bool Vyr2Game::goTo(AreaList neighbour) {
  const ExitPlan& exit = *plan().exitTo(neighbour);
  if (isSide(exit.side)) {
    // The result is dropped on purpose: reaching the edge may change the area, which the walk
    // reports as false. The wait at the end decides.
    walkTo(exit.side == Exit::Left ? plan().left() : plan().right());
  } else if (walkTo(plan().xOfCell(exit.cell))) {
    const Ref<Object> arrow = Scene::find("To" + std::string(enumName(neighbour)))->findChild("Arrow");
    // Held, not tapped, until the area changes. If the walk fell short, the arrow is left alone
    // and the wait below runs out.
    press(onScreen(arrow->position().xy()));
    waitFor([&] { return GameManager::area == neighbour; }, patience);
    release();
  }
  return waitFor([&] { return GameManager::area == neighbour && GameManager::gameState == GameState::Main; },
                 patience);
}

}  // namespace VYR2
