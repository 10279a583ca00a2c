/*
 * Recovers the names and values of an enum from the text of its declaration, and looks them up in
 * either direction by linear search.
 */
#include "platform/io/enum_names.h"

#include <stdexcept>

#include "platform/io/text.h"

namespace {

int explicitValue(std::string_view literal) {
  if (const std::optional<int> value = parseInt(literal)) return *value;
  throw std::logic_error("a named enum's value must be a decimal literal: " + std::string(literal));
}

}  // namespace

EnumTable::EnumTable(std::string_view spelling) {
  // Counts as the language does: "Gun = 1, Knife, Stone = 30" gives 1, 2 and 30.
  int next = 0;
  for (const std::string_view declaration : splitText(spelling, ',')) {
    const std::vector<std::string_view> sides = splitText(declaration, '=');
    const std::string_view name = trimmed(sides[0]);
    if (name.empty()) continue;  // after a trailing comma
    if (sides.size() > 1) next = explicitValue(sides[1]);
    // The name is a view into the spelling, which must therefore outlive the table. The macros
    // pass a string literal.
    members_.push_back({name, next++});
  }
}

std::string_view EnumTable::nameOf(int value) const {
  // If two members share a value, the one declared first gives the name.
  for (const Member& member : members_) {
    if (member.value == value) return member.name;
  }
  return {};
}

std::optional<int> EnumTable::valueOf(std::string_view name) const {
  for (const Member& member : members_) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}
