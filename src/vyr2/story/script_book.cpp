/*
 * Loads the scripts of a folder into a `ScriptBook` and reads the conditions and speakers that
 * they mention. The constructor hands each script to `readScript`, which comes back to the same
 * book through `script` and `source`, so all names must be known before the first one is read.
 * Wrong names are reported at the node where they are written.
 */
#include "vyr2/story/script_book.h"

#include "platform/io/text.h"
#include "vyr2/story/step_reader.h"

namespace VYR2 {

namespace {

// The words of one written condition.
class Words {
 public:
  explicit Words(const Content& node)
      : node_(node), text_(node.as<std::string>()), words_(splitText(text_, ' ')) {}

  // Moves on by one word if it matches and stays put if it doesn't.
  bool skip(std::string_view word) {
    const bool found = peek() == word;
    next_ += found;
    return found;
  }
  template <NamedEnum E>
  bool startsWith() const {
    return parseEnum<E>(peek()).has_value();
  }
  template <NamedEnum E>
  E member() {
    return taken(parseEnum<E>(peek()));
  }
  int number() { return taken(parseInt(peek())); }
  bool truth() {
    return taken(peek() == "true" || peek() == "false" ? std::optional(peek() == "true") : std::nullopt);
  }
  void end() const {
    if (next_ < words_.size()) node_.fail("too many words in the condition \"" + text_ + "\"");
  }

 private:
  // Past the end this is an empty view, so a missing word needs no bounds check in the callers.
  std::string_view peek() const { return next_ < words_.size() ? words_[next_] : ""; }

  template <class T>
  T taken(std::optional<T> value) {
    if (!value) node_.fail("\"" + std::string(peek()) + "\" is unknown in the condition \"" + text_ + "\"");
    // Moves on only after the check, so that the message above still quotes the word that failed.
    ++next_;
    return *value;
  }

  Content node_;
  std::string text_;
  // Views into `text_`, which therefore has to be declared, and so built, before them.
  std::vector<std::string_view> words_;
  size_t next_ = 0;
};

// The first word decides which words follow: `HAVE_ITEM HighEnergy 1` reads an item and then a
// count. A kind not listed here takes no further words, and `Words::end` refuses them.
SubEventFlagConditions readSubCondition(Words& words) {
  using enum SubEventFlagList;
  SubEventFlagConditions condition{.subEventFlag = words.member<SubEventFlagList>()};
  const SubEventFlagList kind = condition.subEventFlag;
  if (kind == BUGGY_RIDE) condition.sub_isBuggyRiding = words.truth();
  if (kind == BUGGY_LEVEL) condition.sub_buggyLevel = words.number();
  if (kind == BUDDY_CHECK) condition.sub_checkBuddy = words.member<Buddy>();
  if (kind == REPAIR_SPACESHIP) condition.sub_repairSpaceShipFlag = words.truth();
  if (kind == ENDING) condition.sub_ending = words.member<Ending>();
  if (kind == HAVE_ITEM) {
    condition.sub_haveItem = words.member<ItemList>();
    condition.sub_haveItemCount = words.number();
  }
  return condition;
}

std::map<std::string, CharacterDataBase> readSpeakers() {
  std::map<std::string, CharacterDataBase> speakers;
  for (const auto& [name, row] : Content::load("content/vyr2/story/speakers.yaml").entries()) {
    row.allowKeys({"id", "name", "face"});
    const CharacterList id = row["id"].as<CharacterList>();
    // No `face` is asked of speakers who are faceless or noise.
    speakers[name] = {id, row["name"].as<Text>(),
                      isFaceless(id) || isNoise(id) ? "" : row["face"].as<std::string>()};
  }
  return speakers;
}

template <class Map>
const auto& lookUp(const Map& map, const Content& name, const std::string& what) {
  const auto found = map.find(name.as<std::string>());
  if (found == map.end()) name.fail("there is no " + what + " \"" + name.as<std::string>() + "\"");
  return found->second;
}

}  // namespace

EventConditions readConditions(const std::vector<Content>& list) {
  EventConditions conditions;
  for (const Content& node : list) {
    Words words(node);
    if (words.startsWith<SubEventFlagList>()) {
      conditions.subEventFlagConditions.push_back(readSubCondition(words));
    } else {
      // `not` works for event flags only: `not DEAD_ANIK` is stored as that flag with false, a
      // plain `FIND_ANIK` with true.
      const bool on = !words.skip("not");
      conditions.eventFlagConditions.push_back({words.member<EventFlagList>(), on});
    }
    words.end();
  }
  return conditions;
}

// The table is built once and kept, so a name gives the same address each time. `appendLine` in
// the step reader compares speakers by that address.
const CharacterDataBase& speakerNamed(const Content& name) {
  static const auto speakers = readSpeakers();
  return lookUp(speakers, name, "speaker");
}

const ScriptBook& ScriptBook::named(const std::string& folder) {
  static std::map<std::string, ScriptBook> books;
  std::vector<Content> files;
  for (const std::string& path : Content::filesIn("content/vyr2/story/" + folder))
    files.push_back(Content::load(path));
  // Builds the book inside the map, since it can't be copied. Map nodes don't move, so the
  // reference stays good when more books are added.
  return books.try_emplace(folder, files).first->second;
}

ScriptBook::ScriptBook(const std::vector<Content>& files) {
  // All names first, since scripts lead to each other.
  for (const Content& file : files) {
    for (const auto& [name, steps] : file.entries()) {
      if (!sources_.emplace(name, steps).second) steps.fail("there is already a script \"" + name + "\"");
      // Makes an empty entry, so that a script can be pointed at before its turn to be read.
      scripts_[name];
    }
  }
  // Fills the entries in place. Pointers taken on the way, even to scripts that are still empty,
  // see the steps once the constructor is done.
  for (const auto& [name, steps] : sources_) scripts_[name].eventDataList = readScript(steps.items(), *this);
}

const EventDataBase& ScriptBook::script(const Content& name) const {
  return lookUp(scripts_, name, "script");
}

Content ScriptBook::source(const Content& name) const { return lookUp(sources_, name, "script"); }

}  // namespace VYR2
