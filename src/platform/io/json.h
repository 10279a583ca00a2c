#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/io/enum_names.h"
#include "platform/io/text.h"

// A JSON value. An object keeps its members in the order in which they were set.
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

  Json() = default;
  static Json boolean(bool value);
  static Json integer(std::int64_t value);
  static Json real(double value);
  static Json string(std::string value);
  static Json array();
  static Json object();

  // Nothing for a text that is malformed or nested absurdly deep.
  static std::optional<Json> parse(std::string_view text);
  // One compact line.
  std::string dump() const;

  Kind kind() const { return kind_; }
  bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  bool asBool() const { return integer_ != 0; }
  std::int64_t asInteger() const { return integer_; }
  double asReal() const { return real_; }
  const std::string& asString() const { return text_; }

  // An array's elements or an object's values; `keys` runs beside the latter.
  const std::vector<Json>& items() const { return items_; }
  const std::vector<std::string>& keys() const { return keys_; }
  // A null value if there is no such member.
  const Json& operator[](std::string_view key) const;

  void push(Json item);
  void set(std::string_view key, Json value);

 private:
  explicit Json(Kind kind) : kind_(kind) {}

  Kind kind_ = Kind::Null;
  std::int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<std::string> keys_;
  std::vector<Json> items_;
};

// Inside a record, names the fields that make up its JSON form, in order:
//   struct Pin { std::string name; Vec2 at; JSON_FIELDS(name, at); };
#define JSON_FIELDS(...)                                    \
  auto jsonFields() { return std::tie(__VA_ARGS__); }       \
  auto jsonFields() const { return std::tie(__VA_ARGS__); } \
  static constexpr std::string_view jsonFieldNames = #__VA_ARGS__

template <class T>
concept JsonRecord = requires {
  T::jsonFieldNames;
};

template <class T>
concept JsonEnum = std::is_enum_v<T>;

Json toJson(bool value);
Json toJson(int value);
Json toJson(std::int64_t value);
Json toJson(float value);
Json toJson(double value);
Json toJson(const std::string& value);
Json toJson(const char* value);
Json toJson(Vec2 value);
Json toJson(Vec3 value);
template <JsonEnum E>
Json toJson(E value);
template <class T>
Json toJson(const std::vector<T>& list);
template <JsonRecord R>
Json toJson(const R& record);

// Each leaves `out` alone and answers false when the value is of another type. A record's missing
// or mistyped fields keep their values; a list's mistyped elements are dropped.
bool fromJson(const Json& json, bool& out);
bool fromJson(const Json& json, int& out);
bool fromJson(const Json& json, std::int64_t& out);
bool fromJson(const Json& json, float& out);
bool fromJson(const Json& json, double& out);
bool fromJson(const Json& json, std::string& out);
bool fromJson(const Json& json, Vec2& out);
bool fromJson(const Json& json, Vec3& out);
template <JsonEnum E>
bool fromJson(const Json& json, E& out);
template <class T>
bool fromJson(const Json& json, std::vector<T>& out);
template <JsonRecord R>
bool fromJson(const Json& json, R& out);

// Calls `visit(name, field)` for each field that the record lists.
template <class R, class Visitor>
void forEachJsonField(R& record, Visitor visit) {
  static const std::vector<std::string_view> names = splitText(R::jsonFieldNames, ',');
  auto name = names.begin();
  std::apply([&](auto&... field) { (visit(trimmed(*name++), field), ...); }, record.jsonFields());
}

template <JsonEnum E>
Json toJson(E value) {
  return toJson(static_cast<int>(value));
}

template <class T>
Json toJson(const std::vector<T>& list) {
  Json json = Json::array();
  for (const T& item : list) json.push(toJson(item));
  return json;
}

template <JsonRecord R>
Json toJson(const R& record) {
  Json json = Json::object();
  forEachJsonField(record, [&](auto name, const auto& field) { json.set(name, toJson(field)); });
  return json;
}

template <JsonEnum E>
bool fromJson(const Json& json, E& out) {
  int number = 0;
  if (!fromJson(json, number)) return false;
  if constexpr (NamedEnum<E>) {
    if (!isValidEnum(static_cast<E>(number))) return false;
  }
  out = static_cast<E>(number);
  return true;
}

template <class T>
bool fromJson(const Json& json, std::vector<T>& out) {
  if (json.kind() != Json::Kind::Array) return false;
  out.clear();
  for (const Json& element : json.items()) {
    T item{};
    if (fromJson(element, item)) out.push_back(std::move(item));
  }
  return true;
}

template <JsonRecord R>
bool fromJson(const Json& json, R& out) {
  if (json.kind() != Json::Kind::Object) return false;
  forEachJsonField(out, [&](auto name, auto& field) { fromJson(json[name], field); });
  return true;
}
