#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/io/enum_names.h"

struct ContentNode;

// One value of a YAML content file. A file is parsed once and kept for the life of the process, so
// this is as cheap as a pointer and never dangles. Whatever is not as asked for throws a FatalError
// that names the file and the line.
class Content {
 public:
  using Entry = std::pair<std::string, Content>;

  explicit Content(const ContentNode& node) : node_(&node) {}

  // Paths start at the resource folder: "content/vyr2/items.yaml".
  static Content load(std::string_view path);
  static bool exists(std::string_view path);
  // The paths of the YAML files directly in a folder, sorted.
  static std::vector<std::string> filesIn(std::string_view folder);
  static Content parse(const std::string& yaml, std::string_view fileName);

  bool isScalar() const;
  bool isList() const;
  bool isMap() const;

  // A key without a value counts as an empty list and as an empty map.
  const std::vector<Content>& items() const;
  const std::vector<Entry>& entries() const;
  // The list or map under a key; empty if the key is missing.
  const std::vector<Content>& items(std::string_view key) const;
  const std::vector<Entry>& entries(std::string_view key) const;

  bool has(std::string_view key) const;
  Content operator[](std::string_view key) const;
  // The key under which this value stands in its map: `value.key().as<float>()`.
  Content key() const;
  // Refuses every other key.
  const Content& allowKeys(std::initializer_list<std::string_view> keys) const;

  // T: int, float, double, bool, std::string, Vec2 or Vec3 ([x, y]), Color ("#rrggbb"), a named enum
  // (by name), a type with `static T fromContent(const Content&)`, or a std::vector of any of them.
  template <class T>
  T as() const {
    if constexpr (requires { T::fromContent(*this); }) {
      return T::fromContent(*this);
    } else {
      T value{};
      read(value);
      return value;
    }
  }

  template <class T>
  T get(std::string_view key, T fallback) const {
    return has(key) ? (*this)[key].template as<T>() : std::move(fallback);
  }
  std::string get(std::string_view key, const char* fallback) const;

  // "content/vyr2/items.yaml:12"
  std::string where() const;
  [[noreturn]] void fail(std::string_view message) const;

 private:
  const Content* find(std::string_view key) const;
  const std::string& scalar(std::string_view expected) const;
  int enumValue(const EnumTable& table) const;

  void read(int& out) const;
  void read(float& out) const;
  void read(double& out) const;
  void read(bool& out) const;
  void read(std::string& out) const;
  void read(Vec2& out) const;
  void read(Vec3& out) const;
  void read(Color& out) const;
  template <NamedEnum E>
  void read(E& out) const {
    out = static_cast<E>(enumValue(EnumTable::of<E>()));
  }
  template <class T>
  void read(std::vector<T>& out) const {
    for (const Content& item : items()) out.push_back(item.template as<T>());
  }

  const ContentNode* node_;
};
