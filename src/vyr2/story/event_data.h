#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "vyr2/story/character_data.h"
#include "vyr2/story/event_conditions.h"

enum class MusicFadeType;

namespace VYR2 {

using ::MusicFadeType;

enum class ClearConditionList;
enum class PlayerState;

struct EventData;
using EventScript = std::vector<EventData>;

// A named script, which choices and branches may share.
struct EventDataBase {
  EventScript eventDataList;

  const EventScript& GetEventDataList() const { return eventDataList; }
};

// What a choice or a branch leads to: a shared script, or else steps of its own.
struct ScriptSource {
  const EventDataBase* setEventDataBase = nullptr;
  EventScript setEventDataList;

  const EventScript& script() const {
    return setEventDataBase ? setEventDataBase->GetEventDataList() : setEventDataList;
  }
};

struct SelectData : ScriptSource {
  Text selectTitle;
};

struct BranchData : ScriptSource, EventConditions {
  std::string memo;
  // Whether the steps after the branch run once its script has.
  bool afterEventPlay = false;
};

struct BoundCall {
  std::string object, method;
};

// One step of a script; it reads only the fields of its kind. docs/scripts.md has the written form.
// Objects go by their names in the interpreter's cast, so that a script outlives any one scene.
struct EventData {
  NESTED_NAMED_ENUM(EventKind, Quote, Select, Move, Animation, Wait, SetMusic, SetSE, SetSEWithAudioSource,
                    SceneFade, MoveScene, CameraShake, ControlObject, SetGameState, Method, ControlFlag,
                    MoveCamera, Branch, TextEffect, SetPlayerState, ChangeSortingOrder, SetEnd, GoalAlert);
  // Six groups of three: both axes, x alone, y alone.
  NESTED_NAMED_ENUM(MoveKind, LocalMoveBy, LocalMoveByX, LocalMoveByY, LocalMoveTo, LocalMoveToX,
                    LocalMoveToY, MoveBy, MoveByX, MoveByY, MoveTo, MoveToX, MoveToY, MoveToTarget,
                    MoveToTargetX, MoveToTargetY, MoveByTarget, MoveByTargetX, MoveByTargetY);
  NESTED_NAMED_ENUM(MusicState, Play, Stop, Mute, Remute, Pause);
  NESTED_NAMED_ENUM(SEKind, Normal, Enemy, Opening);
  NESTED_NAMED_ENUM(FadeKind, In, Out);
  enum class AnimationKind { Bool, Trigger };
  enum class ControlObjectKind {
    None,
    Destroy,
    Active,
    Scale,
    ChangePosition,
    ChangePositionAndAnimation,
    Rotation
  };
  enum class InvokeType { SetMethod, SetMethodName };

  static constexpr float halfTurn = 180;

  std::string memo;  // the file and line that the step comes from
  EventKind eventKind = EventKind::SetSEWithAudioSource;
  // Keeps the window of the quote before open into this step.
  bool quoteWindowStayFlag = false;
  std::string targetObject;

  QuoteDataBase quoteDetaBase;
  std::vector<SelectData> selectData;
  std::vector<BranchData> branchData;

  MoveKind moveKind = MoveKind::MoveBy;
  bool movedNotWaitFlag = false;
  // Also for ControlObject: `objectPosition.x` beside it is then the place to go to, or to face.
  std::string moveTargetObject;
  Vec2 moveVector;
  float moveX = 0, moveY = 0, moveTime = 0;

  AnimationKind animationKind = AnimationKind::Bool;
  std::string animationName;
  bool animationValue = false;

  float waitTime = 0;

  MusicState musicState = MusicState::Play;
  int musicNumber = 0;
  MusicFadeType musicFadeType{};
  MusicState seState = MusicState::Play;
  SEKind seKind = SEKind::Normal;
  int seNumber = 0;
  MusicFadeType seFadeType{};

  FadeKind fadeKind = FadeKind::In;
  float fadeTime = 0;  // the share of full cover added or removed each frame
  std::string sceneName;

  Vec2 shakeRange;
  float shakeTime = 0;
  float cameraMoveX = 0, cameraMoveTime = 0;

  ControlObjectKind controlObjectKind = ControlObjectKind::None;
  bool activeFlag = false;
  Vec2 objectScale{1, 1};
  Vec2 objectPosition;
  bool objectLocalFlag = false;
  AnimationKind objectAnimationKind = AnimationKind::Bool;
  std::string objectAnimationName;
  bool objectAnimationValue = false;
  Vec3 objectRotation;  // degrees; any y but 0 turns the object round

  // The called code opens the gate itself when it is done.
  bool methodEndFlagSetting = false;
  InvokeType invokeType = InvokeType::SetMethod;
  std::vector<BoundCall> method;
  std::string methodName;

  EventFlagList eventFlagList{};
  bool eventFlagOn = false;

  Text textEffectString;
  Color textEffectColor;  // its alpha is where the fade starts
  FadeKind textEffectFadeKind = FadeKind::In;
  float textEffectFadeTime = 0;

  GameState gameState{};
  PlayerState setPlayerState{};
  int setSortingOrder = 0;
  Ending ending{};
  ClearConditionList clearConditionList{};
  bool goalAlertOpenFlag = true;

  // The first of `branchData` whose conditions hold, or null.
  const BranchData* holdingBranch() const;
  // Those that it acts on or refers to.
  std::vector<std::string> objectNames() const;
};

}  // namespace VYR2
