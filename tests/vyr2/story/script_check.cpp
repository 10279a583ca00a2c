/*
 * Reads through the story's scripts without playing them and gathers faults that would show only
 * in play. A Checker walks each script of the book step by step, follows branches and choices into
 * the lists they hold, and measures names, methods, lines and the order of steps against the
 * manager's cast and windows. Each rule goes through require, which adds a broken one to a common
 * set under the step's memo.
 */
#include "script_check.h"

#include <set>

#include "platform/core/utf8.h"
#include "platform/io/text.h"
#include "platform/motion/animator.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"

namespace VYR2 {
namespace {

using Kind = EventData::EventKind;

// The narrowest of the quote window's labels.
constexpr float quoteWidth = 787;
constexpr int rowsInWindow = 2;
constexpr size_t japaneseRowLength = 28;

// These two kinds pass play to another script, and what follows them has to wait as a
// continuation.
bool handsOver(const EventData& step) {
  return step.eventKind == Kind::Select || step.eventKind == Kind::Branch;
}

// Progress is a flag, a goal or a call whose name begins with Get.
bool writesProgress(const EventData& step) {
  return step.eventKind == Kind::ControlFlag || step.eventKind == Kind::GoalAlert ||
         std::ranges::any_of(step.method,
                             [](const BoundCall& call) { return call.method.starts_with("Get"); });
}

// A branch misses if no arm applies, which only an unconditional last arm rules out, or if the arm
// taken has an empty script.
bool canMiss(const EventData& step) {
  return step.eventKind == Kind::Branch &&
         (!step.branchData.back().unconditional() ||
          std::ranges::any_of(step.branchData, [](const BranchData& arm) { return arm.script().empty(); }));
}

// The first animator on the way down decides for its part of the tree, and its children are not
// asked. Without one, a single child that takes the parameter is enough.
bool animatorTakes(const Object& object, const std::string& parameter) {
  if (const Ref<Animator> animator = object.get<Animator>()) return animator->hasParameter(parameter);
  return std::ranges::any_of(object.children(),
                             [&](const Object* child) { return animatorTakes(*child, parameter); });
}

class Checker {
 public:
  explicit Checker(const EventManager& manager) : manager_(manager) {}

  void checkScript(const EventScript& script) {
    for (size_t i = 0; i < script.size(); ++i) {
      checkNames(script[i]);
      for (const QuoteData& line : script[i].quoteDetaBase.quoteDatas) checkLine(script[i], line);
      checkHandOvers(script[i], i + 1 == script.size());
      if (i > 0 && script[i - 1].eventKind == Kind::Quote) checkAfterQuote(script[i]);
    }
    checkWritesLast(script);
  }

  // A set, so that a fault met by several ways is told once, and in a steady order.
  std::set<std::string> faults;

 private:
  void require(bool holds, const EventData& step, const std::string& fault) {
    if (!holds) faults.insert(step.memo + ": " + fault);
  }

  void checkNames(const EventData& step) {
    for (const std::string& name : step.objectNames()) {
      // Returns at the first unknown name, because the checks below look objects up with at, which
      // throws for a name that is missing.
      if (!manager_.cast.contains(name)) return require(false, step, "unknown object " + name);
    }
    for (const BoundCall& call : step.method) checkMethod(step, call);
    if (!step.methodName.empty()) checkMethod(step, {step.targetObject, step.methodName});
    if (step.eventKind == Kind::MoveScene) require(Scene::exists(step.sceneName), step, "unknown scene");
    if (const std::string parameter = step.animationName + step.objectAnimationName; !parameter.empty()) {
      require(animatorTakes(*manager_.cast.at(step.targetObject), parameter), step,
              "unknown parameter " + parameter);
    }
  }

  void checkMethod(const EventData& step, const BoundCall& call) {
    const auto& components = manager_.cast.at(call.object)->components();
    const bool known =
        std::ranges::any_of(components, [&](const auto& each) { return each->exposes(call.method); });
    require(known, step, "unknown method " + call.method);
  }

  void checkLine(const EventData& step, const QuoteData& line) {
    for (const std::string& written : {line.ja, line.en}) {
      // Measured as the window shows it, not as it is written.
      const std::string text = EventManager::shownText(written);
      const int rows = layOutText(text, manager_.quoteText->style, quoteWidth).lines;
      require(!text.empty() && rows <= rowsInWindow, step, "does not fit the window: " + written);
      // An opening colour tag has one < and one =, and its closing tag one more <. So a closed
      // pair counts 2 to 1, and one left open 1 to 1.
      require(std::ranges::count(text, '<') == 2 * std::ranges::count(text, '='), step,
              "a colour is left open");
    }
    // Tags take no room in a row, and decoding counts characters where the bytes of the text would
    // give about three for each Japanese one.
    const std::string japanese = withoutTags(EventManager::shownText(line.ja));
    for (std::string_view row : splitText(japanese, '\n')) {
      require(Utf8::decode(row).size() <= japaneseRowLength, step, "too long a row: " + line.ja);
    }
  }

  void checkHandOvers(const EventData& step, bool last) {
    // An arm comes back to this script only if it is marked to and there are steps left. A choice
    // always comes back if there are any.
    for (const BranchData& arm : step.branchData) checkSource(step, arm, arm.afterEventPlay && !last);
    for (const SelectData& choice : step.selectData) {
      require(!choice.script().empty(), step, "an empty choice");
      checkSource(step, choice, !last);
    }
  }

  void checkSource(const EventData& step, const ScriptSource& source, bool continues) {
    const EventScript& script = source.script();
    // While the outer script waits to go on, the inner one may not hand over as well, since that
    // would need a second place to return to.
    require(!continues || std::ranges::none_of(script, handsOver), step, "needs a second continuation");
    require(script.empty() || !canMiss(script.front()), step, "hands over to a branch that can miss");
    // Goes down into the list held by the source itself, so nested scripts meet the same rules as
    // the outer one.
    checkScript(source.setEventDataList);
  }

  // While the window is open, any press opens the gate, even in the middle of a step that takes time.
  void checkAfterQuote(const EventData& step) {
    require(!canMiss(step), step, "a miss would leave the quote window open");
    require(!step.quoteWindowStayFlag || !takesTime(step), step,
            "keeps the window over a step that takes time");
    if (manager_.quoteWindowType == QuoteWindowType::Game) return;
    // In a window of another type than Game, each arm has to begin with a quote of its own, or the
    // window would be left standing.
    for (const BranchData& arm : step.branchData) {
      require(!arm.script().empty() && arm.script().front().eventKind == Kind::Quote, step,
              "leaves the plain window open");
    }
  }

  // A move counts only if the script waits for it, and a method only if its end is waited for.
  static bool takesTime(const EventData& step) {
    return (step.eventKind == Kind::Move && !step.movedNotWaitFlag) || step.methodEndFlagSetting ||
           std::set{Kind::Wait, Kind::SceneFade, Kind::MoveCamera, Kind::TextEffect}.contains(step.eventKind);
  }

  // So that an autosave holds an event either undone or done.
  void checkWritesLast(const EventScript& script) {
    const auto firstWrite = std::ranges::find_if(script, writesProgress);
    // Skips the first unbroken run of writes and looks at the rest. Quote, flag, goal, wait
    // passes, while flag, wait, flag is a fault at the second flag, since an autosave between the
    // two would hold half an event.
    for (auto step = std::find_if_not(firstWrite, script.end(), writesProgress); step != script.end();
         ++step) {
      require(!writesProgress(*step), *step, "writes apart from the script's other writes");
      // A choice after a write could be answered differently when the event is played again.
      require(step->eventKind != Kind::Select, *step, "a choice after a write");
    }
  }

  const EventManager& manager_;
};

}  // namespace

std::vector<std::string> scriptFaults(const ScriptBook& book, const EventManager& manager) {
  Checker checker(manager);
  // One checker serves the whole book, so the faults of all scripts come out together, sorted and
  // without repeats.
  for (const auto& [name, script] : book.scripts()) checker.checkScript(script.eventDataList);
  return {checker.faults.begin(), checker.faults.end()};
}

}  // namespace VYR2
