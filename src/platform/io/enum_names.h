#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares `enum class Name` and remembers its members' names. An explicit value must be a decimal
// literal:
//   NAMED_ENUM(Weapon, Gun = 1, Knife, Stone = 30);
#define NAMED_ENUM(Name, ...)                                                        \
  enum class Name;                                                                   \
  [[maybe_unused]] constexpr const char* enumSpelling(Name) { return #__VA_ARGS__; } \
  enum class Name { __VA_ARGS__ }

// The same for an enum declared inside a class.
#define NESTED_NAMED_ENUM(Name, ...)                                       \
  enum class Name;                                                         \
  friend constexpr const char* enumSpelling(Name) { return #__VA_ARGS__; } \
  enum class Name { __VA_ARGS__ }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  enumSpelling(value);
};

// The members of one enum, read from the text of its declaration.
class EnumTable {
 public:
  struct Member {
    std::string_view name;
    int value;
  };

  explicit EnumTable(std::string_view spelling);

  template <NamedEnum E>
  static const EnumTable& of() {
    static const EnumTable table(enumSpelling(E{}));
    return table;
  }

  const std::vector<Member>& members() const { return members_; }
  std::string_view nameOf(int value) const;
  std::optional<int> valueOf(std::string_view name) const;

 private:
  std::vector<Member> members_;
};

// Empty for a value that is no member.
template <NamedEnum E>
std::string_view enumName(E value) {
  return EnumTable::of<E>().nameOf(static_cast<int>(value));
}

template <NamedEnum E>
bool isValidEnum(E value) {
  return !enumName(value).empty();
}

template <NamedEnum E>
std::optional<E> parseEnum(std::string_view name) {
  const std::optional<int> value = EnumTable::of<E>().valueOf(name);
  if (!value) return std::nullopt;
  return static_cast<E>(*value);
}

// Every member, in declaration order.
template <NamedEnum E>
const std::vector<E>& enumValues() {
  static const std::vector<E> values = [] {
    std::vector<E> all;
    for (const auto& member : EnumTable::of<E>().members()) {
      all.push_back(static_cast<E>(member.value));
    }
    return all;
  }();
  return values;
}
