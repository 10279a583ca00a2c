/*
 * Turns one written step, a map of keys, into an `EventData`. `readPlainStep` looks up the first
 * key in the table `forms`, refuses options that the row doesn't list, and lets the row's reader
 * fill in the fields on top of `blankStep`. Fields that a reader leaves alone keep the defaults of
 * `EventData`. A new kind of step needs a row in the table and, unless one field is enough, a
 * reader.
 */
#include <algorithm>

#include "platform/io/text.h"
#include "vyr2/core/save_status.h"
#include "vyr2/core/system_manager.h"
#include "vyr2/story/clear_condition_list.h"
#include "vyr2/story/step_reader.h"

namespace VYR2 {

namespace {

using Kind = EventData::EventKind;
using Control = EventData::ControlObjectKind;

NAMED_ENUM(Side, left, right);

// A written step: the value under its first key, and the whole map.
struct Written {
  Content value, node;

  std::string name() const { return value.as<std::string>(); }
  float time() const { return node.get("time", 0.f); }
};

// The key tells the kind and the value, and what stands under it is the parameter's name: `on:
// move` gives a Bool "move" set to true, `off: move` the same set to false. `trigger` wins over
// both.
void readParameter(const Content& node, EventData::AnimationKind& kind, std::string& name, bool& value) {
  kind = node.has("trigger") ? EventData::AnimationKind::Trigger : EventData::AnimationKind::Bool;
  value = node.has("on");
  name = node[node.has("trigger") ? "trigger" : value ? "on" : "off"].as<std::string>();
}

// Either a number to play, or a state.
void readAudio(const Written& in, EventData::MusicState& state, int& number, MusicFadeType& fade) {
  // The test is whether the text parses, not what it parses to, so 0 counts as a number too. Only
  // one of `state` and `number` is written.
  if (parseInt(in.name())) {
    number = in.value.as<int>();
  } else {
    state = in.value.as<EventData::MusicState>();
  }
  fade = in.node.get("fade", MusicFadeType::NONE);
}

// Shared by the steps that act on one object. Of these only "place" and "turn" list `local` as an
// option, so for the others it stays false.
void control(const Written& in, EventData& step, Control kind) {
  step.targetObject = in.name();
  step.controlObjectKind = kind;
  step.objectLocalFlag = in.node.get("local", false);
}

void readMove(const Written& in, EventData& step) {
  step.targetObject = in.name();
  step.moveKind = in.node["kind"].as<EventData::MoveKind>();
  // Relies on the order of `MoveKind`: `MoveToTarget` and what follows it need a target. A new
  // kind has to be put on the right side of it.
  if (step.moveKind >= EventData::MoveKind::MoveToTarget)
    step.moveTargetObject = in.node["target"].as<std::string>();
  step.moveVector = in.node.get("vector", Vec2{});
  step.moveX = in.node.get("x", 0.f);
  step.moveY = in.node.get("y", 0.f);
  step.moveTime = in.time();
  // Written as `waits` and stored the other way round: a move holds up the script unless `waits:
  // false` is given.
  step.movedNotWaitFlag = !in.node.get("waits", true);
}

void readAnimate(const Written& in, EventData& step) {
  step.targetObject = in.name();
  readParameter(in.node, step.animationKind, step.animationName, step.animationValue);
}

void readPlace(const Written& in, EventData& step) {
  const bool animates = in.node.has("trigger") || in.node.has("on") || in.node.has("off");
  control(in, step, animates ? Control::ChangePositionAndAnimation : Control::ChangePosition);
  step.moveTargetObject = in.node.get("beside", "");
  // With `beside`, only a sideways offset is stored, next to the name of the object it counts
  // from: `beside: door, x: 2` gives the position (2, 0). Without it, `at` gives the whole
  // position.
  step.objectPosition = in.node.has("beside") ? Vec2{in.node.get("x", 0.f), 0} : in.node["at"].as<Vec2>();
  if (animates)
    readParameter(in.node, step.objectAnimationKind, step.objectAnimationName, step.objectAnimationValue);
}

void readTurn(const Written& in, EventData& step) {
  control(in, step, Control::Rotation);
  step.moveTargetObject = in.node.get("toward", "");
  // `toward` wins, and `to` is then not even read. Otherwise left is half a turn about y and right
  // is none; `degrees` turns about z in either case.
  const bool left = !in.node.has("toward") && in.node["to"].as<Side>() == Side::left;
  step.objectRotation = {0, left ? EventData::halfTurn : 0, in.node.get("degrees", 0.f)};
}

void readScale(const Written& in, EventData& step) {
  control(in, step, Control::Scale);
  step.objectScale = in.node["to"].as<Vec2>();
}

void readSwitch(const Written& in, EventData& step) {
  control(in, step, Control::Active);
  // Serves both "show" and "hide". Neither key is an option of the other, so having `show` means
  // that it is the step's own key. `readFlag` tells "set" from "clear" in the same way.
  step.activeFlag = in.node.has("show");
}

void readOrder(const Written& in, EventData& step) {
  step.targetObject = in.name();
  step.setSortingOrder = in.node["to"].as<int>();
}

void readCall(const Written& in, EventData& step) {
  // Set before the early return below, so `waits` counts for both ways of calling.
  step.methodEndFlagSetting = in.node.get("waits", false);
  if (!in.node.get("byName", false))
    return step.method.push_back({in.node["of"].as<std::string>(), in.name()});
  // By name, the object and method go into fields of their own, and the list `method` stays as it
  // was.
  step.invokeType = EventData::InvokeType::SetMethodName;
  step.targetObject = in.node["of"].as<std::string>();
  step.methodName = in.name();
}

void readSound(const Written& in, EventData& step) {
  readAudio(in, step.seState, step.seNumber, step.seFadeType);
  step.seKind = in.node.get("kind", EventData::SEKind::Normal);
}

void readFade(const Written& in, EventData& step) {
  step.fadeKind = in.value.as<EventData::FadeKind>();
  step.fadeTime = in.node["step"].as<float>();
  // Refused here, where the script is read, so that the mistake shows before the fade is ever
  // played.
  if (step.fadeTime <= 0) in.node.fail("this fade would never end");
}

void readShake(const Written& in, EventData& step) {
  step.shakeRange = in.value.as<Vec2>();
  step.shakeTime = in.time();
}

// Either a distance, or an object to look at.
void readCamera(const Written& in, EventData& step) {
  // Anything that parses as a number is a distance, so an object with such a name can't be looked
  // at. The field that isn't meant is cleared: "3.5" gives 3.5 and no target, "door" gives 0 and
  // "door".
  const std::optional<float> distance = parseFloat(in.name());
  step.cameraMoveX = distance.value_or(0);
  step.targetObject = distance ? "" : in.name();
  step.cameraMoveTime = in.time();
}

void readCaption(const Written& in, EventData& step) {
  step.textEffectFadeTime = in.time();
  // A bare `Out` fades the caption away, so it can't be a caption's text. The scalar test comes
  // first because a text may be written in another form, which `name` isn't meant to read.
  if (in.value.isScalar() && in.name() == "Out") {
    step.textEffectFadeKind = EventData::FadeKind::Out;
  } else {
    step.textEffectString = in.value.as<Text>();
    // The colour is stored fully transparent, whatever alpha was written.
    step.textEffectColor = in.node.get("color", Color{}).withAlpha(0);
  }
}

void readFlag(const Written& in, EventData& step) {
  step.eventFlagList = in.value.as<EventFlagList>();
  step.eventFlagOn = in.node.has("set");
}

void readGoal(const Written& in, EventData& step) {
  step.clearConditionList = in.value.as<ClearConditionList>();
  step.goalAlertOpenFlag = in.node.get("opens", true);
}

// For a step whose one field is the value under its first key.
template <auto field>
void readInto(const Written& in, EventData& step) {
  // The field's own type decides how the value is read, so a row names just the field. The
  // reference has to go because `step.*field` is an lvalue.
  step.*field = in.value.as<std::remove_reference_t<decltype(step.*field)>>();
}

// `options` leaves out the key itself and `keep`, which `readPlainStep` accepts for each form.
// `read` is a plain function pointer, so a lambda put there can't capture.
struct Form {
  std::string_view key;
  Kind kind;
  std::vector<std::string_view> options;
  void (*read)(const Written&, EventData&);
};

const std::vector<Form> forms{
    {"move", Kind::Move, {"kind", "target", "vector", "x", "y", "time", "waits"}, readMove},
    {"animate", Kind::Animation, {"trigger", "on", "off"}, readAnimate},
    {"show", Kind::ControlObject, {}, readSwitch},
    {"hide", Kind::ControlObject, {}, readSwitch},
    {"destroy",
     Kind::ControlObject,
     {},
     [](const Written& in, EventData& step) { control(in, step, Control::Destroy); }},
    {"place", Kind::ControlObject, {"at", "beside", "x", "local", "trigger", "on", "off"}, readPlace},
    {"turn", Kind::ControlObject, {"to", "toward", "degrees", "local"}, readTurn},
    {"scale", Kind::ControlObject, {"to"}, readScale},
    {"order", Kind::ChangeSortingOrder, {"to"}, readOrder},
    {"call", Kind::Method, {"of", "byName", "waits"}, readCall},
    {"music",
     Kind::SetMusic,
     {"fade"},
     [](const Written& in, EventData& step) {
       readAudio(in, step.musicState, step.musicNumber, step.musicFadeType);
     }},
    {"sound", Kind::SetSE, {"kind", "fade"}, readSound},
    {"fade", Kind::SceneFade, {"step"}, readFade},
    {"shake", Kind::CameraShake, {"time"}, readShake},
    {"camera", Kind::MoveCamera, {"time"}, readCamera},
    {"caption", Kind::TextEffect, {"time", "color"}, readCaption},
    {"set", Kind::ControlFlag, {}, readFlag},
    {"clear", Kind::ControlFlag, {}, readFlag},
    {"goal", Kind::GoalAlert, {"opens"}, readGoal},
    {"wait", Kind::Wait, {}, readInto<&EventData::waitTime>},
    {"scene", Kind::MoveScene, {}, readInto<&EventData::sceneName>},
    {"state", Kind::SetGameState, {}, readInto<&EventData::gameState>},
    {"player", Kind::SetPlayerState, {}, readInto<&EventData::setPlayerState>},
    {"ending", Kind::SetEnd, {}, readInto<&EventData::ending>},
};

}  // namespace

EventData readPlainStep(const Content& node) {
  // Has to come before `front`, which needs at least one entry.
  if (node.entries().empty()) node.fail("an empty step");
  const auto& [key, value] = node.entries().front();
  const auto form = std::ranges::find(forms, key, &Form::key);
  if (form == forms.end()) node.fail("there is no step \"" + key + "\"");
  // The check covers the whole map before anything is read, so a misspelt option is reported
  // instead of being dropped: `wait: 2, time: 1` fails at `time`, because "wait" lists no options.
  for (const auto& [option, setting] : node.entries()) {
    if (option != key && option != "keep" && !std::ranges::count(form->options, option)) {
      setting.fail("\"" + key + "\" takes no \"" + option + "\"");
    }
  }
  EventData step = blankStep(node, form->kind);
  form->read({value, node}, step);
  return step;
}

}  // namespace VYR2
