/*
 * Flattens the written steps into an `EventScript`. `ScriptReader::append` sends each node to the
 * reader for its key: lines, walks and includes add to the script at hand, while choices and
 * branches become one step whose arms are read recursively into lists of their own. What is left
 * goes to `readPlainStep`. The book supplies other scripts, either as a pointer for `play` or as
 * source to be read in place.
 */
#include "vyr2/story/step_reader.h"

#include <algorithm>
#include <functional>

#include "vyr2/story/script_book.h"

// The written steps that hold other steps or stand for several.
namespace VYR2 {

namespace {

using Kind = EventData::EventKind;

class ScriptReader {
 public:
  explicit ScriptReader(const ScriptBook& book) : book_(book) {}

  EventScript read(const std::vector<Content>& nodes) {
    EventScript script;
    for (const Content& node : nodes) append(node, script);
    return script;
  }

 private:
  // Unlike in a plain step, the keys tested here needn't come first in the map.
  void append(const Content& node, EventScript& script) {
    if (node.has("say")) return appendLine(node, script);
    if (node.has("walk")) return appendWalk(node, script);
    if (node.has("select")) return script.push_back(readSelect(node));
    if (node.has("branch") || node.has("play")) return script.push_back(readBranch(node));
    if (!node.has("include")) return script.push_back(readPlainStep(node));
    within(node.allowKeys({"include"})["include"], [&](const Content& steps) {
      for (const Content& step : steps.items()) append(step, script);
    });
  }

  // Reads another script's source in place.
  void within(const Content& name, const std::function<void(const Content&)>& readSource) {
    // `open_` holds the scripts being read in place right now, outermost first. A name is taken
    // off afterwards, so including a script twice in a row is fine and only nesting is refused;
    // without this the recursion would have no end. `play` just stores a pointer and may lead back
    // to its own script.
    if (std::ranges::count(open_, name.as<std::string>())) name.fail("a script cannot hold itself");
    open_.push_back(name.as<std::string>());
    readSource(book_.source(name));
    open_.pop_back();
  }

  // Lines of one speaker in a row make one quote.
  static void appendLine(const Content& node, EventScript& script) {
    node.allowKeys({"say", "ja", "en"});
    const CharacterDataBase* speaker = &speakerNamed(node["say"]);
    // Looks at the last step in the script, wherever it came from, so lines on both sides of an
    // include's edge join too if the speaker is the same.
    if (script.empty() || script.back().quoteDetaBase.characterData != speaker) {
      script.push_back(blankStep(node, Kind::Quote));
      script.back().quoteDetaBase.characterData = speaker;
    }
    script.back().quoteDetaBase.quoteDatas.push_back(
        {node["ja"].as<std::string>(), node["en"].as<std::string>()});
  }

  void readSource(const Content& node, ScriptSource& source) {
    // Equal answers mean that both are there or neither is.
    if (node.has("play") == node.has("then")) node.fail("give either \"play\" or \"then\"");
    // That script may still be empty at this point; the book fills it in the same place later.
    if (node.has("play")) source.setEventDataBase = &book_.script(node["play"]);
    source.setEventDataList = read(node.items("then"));
  }

  EventData readSelect(const Content& node) {
    EventData step = blankStep(node, Kind::Select);
    for (const Content& row : node.allowKeys({"select"}).items("select")) {
      SelectData& choice = step.selectData.emplace_back();
      choice.selectTitle = row.allowKeys({"title", "play", "then"})["title"].as<Text>();
      readSource(row, choice);
    }
    if (step.selectData.empty()) node.fail("there is nothing to choose");
    return step;
  }

  // A bare `play` is a branch with one arm that always holds.
  EventData readBranch(const Content& node) {
    EventData step = blankStep(node, Kind::Branch);
    // The node itself serves as the arm, so a bare `play` may also carry `if` and `resume`.
    appendArms(node.has("play") ? std::vector{node} : node.allowKeys({"branch"}).items("branch"), step);
    return step;
  }

  void appendArms(const std::vector<Content>& rows, EventData& step) {
    for (const Content& row : rows) {
      if (row.has("armsOf")) {
        // Puts the arms of another script's branch in at this place, keeping the order: A,
        // `armsOf` X, B with arms C and D in X becomes A, C, D, B. The recursion lets X borrow
        // arms in turn.
        within(row.allowKeys({"armsOf"})["armsOf"], [&](const Content& steps) {
          if (steps.items().size() != 1) row.fail("that script is not a lone branch");
          appendArms(steps.items().front()["branch"].items(), step);
        });
        continue;
      }
      BranchData& arm = step.branchData.emplace_back();
      // Assigns just the conditions, the base part of the arm.
      static_cast<EventConditions&>(arm) =
          readConditions(row.allowKeys({"if", "play", "then", "resume"}).items("if"));
      // An arm is labelled with the script it plays, or else with its place in the file.
      arm.memo = row.get("play", row.where());
      arm.afterEventPlay = row.get("resume", false);
      readSource(row, arm);
    }
  }

  // Each walker turns, starts his legs, moves and stops; several walk side by side.
  static void appendWalk(const Content& node, EventScript& script) {
    node.allowKeys({"walk", "to", "x", "by", "time", "keep"});
    const Content who = node["walk"];
    const auto walkers =
        who.isList() ? who.as<std::vector<std::string>>() : std::vector{who.as<std::string>()};
    for (const std::string& walker : walkers) {
      script.push_back(turnToWalk(node, walker));
      script.push_back(setLegs(node, walker, true));
    }
    for (const std::string& walker : walkers)
      script.push_back(stride(node, walker, &walker == &walkers.back()));
    for (const std::string& walker : walkers) {
      script.push_back(setLegs(node, walker, false));
      if (walker == player) script.push_back(settlePlayer(node));
    }
  }

  // Gets the same target and offset as `stride`. Without a target the sign of `by` decides: -3
  // gives half a turn, 3 gives none.
  static EventData turnToWalk(const Content& node, const std::string& walker) {
    EventData step = controlStep(node, walker, EventData::ControlObjectKind::Rotation);
    step.moveTargetObject = node.get("to", "");
    step.objectPosition.x = node.get("x", 0.f);
    step.objectRotation.y = node.get("by", 0.f) < 0 ? EventData::halfTurn : 0;
    return step;
  }

  static EventData setLegs(const Content& node, const std::string& walker, bool moving) {
    EventData step = blankStep(node, Kind::Animation);
    // The player is moved as one object but animated on another, his body.
    step.targetObject = walker == player ? playerBody : walker;
    step.animationName = "move";
    step.animationValue = moving;
    return step;
  }

  static EventData stride(const Content& node, const std::string& walker, bool waits) {
    EventData step = blankStep(node, Kind::Move);
    step.targetObject = walker;
    step.moveTargetObject = node.get("to", "");
    // With `to`, `x` is an offset from the target: `to: door, x: -1` stores -1 with
    // `MoveByTargetX`. Without it, `by` is the distance from where the walker stands.
    step.moveKind = node.has("to") ? EventData::MoveKind::MoveByTargetX : EventData::MoveKind::MoveByX;
    step.moveX = node.has("to") ? node.get("x", 0.f) : node["by"].as<float>();
    step.moveTime = node["time"].as<float>();
    step.movedNotWaitFlag = !waits;
    return step;
  }

  // Tells the player's own controller where he now stands, or he would snap back.
  static EventData settlePlayer(const Content& node) {
    EventData step = controlStep(node, player, EventData::ControlObjectKind::ChangePosition);
    // Target and reference are the same object, and no offset is set.
    step.moveTargetObject = player;
    return step;
  }

  static EventData controlStep(const Content& node, const std::string& target,
                               EventData::ControlObjectKind kind) {
    EventData step = blankStep(node, Kind::ControlObject);
    step.targetObject = target;
    step.controlObjectKind = kind;
    return step;
  }

  static constexpr const char* player = "player";
  static constexpr const char* playerBody = "character";

  const ScriptBook& book_;
  std::vector<std::string> open_;
};

}  // namespace

// The steps of both readers begin here. A walk passes the same node for each step it makes, so its
// `keep` holds for all of them.
EventData blankStep(const Content& node, Kind kind) {
  EventData step;
  step.memo = node.where();
  step.eventKind = kind;
  step.quoteWindowStayFlag = node.get("keep", false);
  return step;
}

// A fresh reader for each script, so `open_` starts out empty. The script's own name isn't in it,
// so one that includes itself is caught a level further down.
EventScript readScript(const std::vector<Content>& steps, const ScriptBook& book) {
  return ScriptReader(book).read(steps);
}

}  // namespace VYR2
