#pragma once

#include <map>

#include "platform/io/content.h"
#include "vyr2/story/event_data.h"

namespace VYR2 {

// The scripts of one scene: all files of a folder under content/vyr2/story/. docs/scripts.md has their form.
class ScriptBook {
 public:
  // Read at first use and kept.
  static const ScriptBook& named(const std::string& folder);

  // Each file is a map from names to lists of steps.
  explicit ScriptBook(const std::vector<Content>& files);
  // Scripts point at each other, so a book stays where it is.
  ScriptBook(const ScriptBook&) = delete;

  const std::map<std::string, EventDataBase>& scripts() const { return scripts_; }
  // Both refuse a name that no script has, at the place where it is written.
  const EventDataBase& script(const Content& name) const;
  Content source(const Content& name) const;

 private:
  std::map<std::string, Content> sources_;
  std::map<std::string, EventDataBase> scripts_;
};

// From a list such as [FIND_ANIK, not DEAD_ANIK, BUDDY_CHECK Gilbert, HAVE_ITEM HighEnergy 1].
EventConditions readConditions(const std::vector<Content>& list);
const CharacterDataBase& speakerNamed(const Content& name);

}  // namespace VYR2
