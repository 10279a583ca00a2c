/*
 * Builds and searches JSON values and converts them from and to plain types. The accessors of a
 * value return their field without checking the kind, so the fromJson functions test it first and
 * leave their target untouched if it does not fit. An object is two vectors side by side, where
 * keys_[i] names items_[i].
 */
#include "platform/io/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

Json Json::boolean(bool value) {
  Json json(Kind::Bool);
  // Bool shares integer_ with Integer, and asBool() compares it with 0.
  json.integer_ = value;
  return json;
}

Json Json::integer(std::int64_t value) {
  Json json(Kind::Integer);
  json.integer_ = value;
  // Kept as a real too, so that asReal() answers for both kinds of number. Above 2^53 it may be
  // rounded.
  json.real_ = static_cast<double>(value);
  return json;
}

Json Json::real(double value) {
  Json json(Kind::Real);
  json.real_ = value;
  return json;
}

Json Json::string(std::string value) {
  Json json(Kind::String);
  json.text_ = std::move(value);
  return json;
}

Json Json::array() { return Json(Kind::Array); }
Json Json::object() { return Json(Kind::Object); }

const Json& Json::operator[](std::string_view key) const {
  // One shared null value, so that a reference can be returned and lookups can be chained:
  // json["a"]["b"] is null if "a" is missing. An array has no keys and always ends up here.
  static const Json missing;
  const auto found = std::ranges::find(keys_, key);
  return found == keys_.end() ? missing : items_[found - keys_.begin()];
}

// For arrays. On an object it would add a value without a key and break the pairing with keys_.
void Json::push(Json item) { items_.push_back(std::move(item)); }

void Json::set(std::string_view key, Json value) {
  if (const auto found = std::ranges::find(keys_, key); found != keys_.end()) {
    // Setting a key again replaces the value but keeps the member's place in the order.
    items_[found - keys_.begin()] = std::move(value);
    return;
  }
  keys_.emplace_back(key);
  items_.push_back(std::move(value));
}

Json toJson(bool value) { return Json::boolean(value); }
Json toJson(int value) { return Json::integer(value); }
Json toJson(std::int64_t value) { return Json::integer(value); }
Json toJson(double value) { return Json::real(value); }
Json toJson(const std::string& value) { return Json::string(value); }
// Without this overload a string literal would convert to bool, which the language prefers to
// building a std::string.
Json toJson(const char* value) { return Json::string(value); }

Json toJson(float value) {
  // Widened through its text, so that 0.1f is written as 0.1 and not as 0.10000000149.
  const std::optional<double> widened = parseDouble(shortestText(value));
  return widened ? Json::real(*widened) : Json();
}

Json toJson(Vec2 value) {
  Json json = Json::object();
  json.set("x", toJson(value.x));
  json.set("y", toJson(value.y));
  return json;
}

Json toJson(Vec3 value) {
  Json json = toJson(Vec2{value.x, value.y});
  json.set("z", toJson(value.z));
  return json;
}

bool fromJson(const Json& json, bool& out) {
  if (json.kind() != Json::Kind::Bool) return false;
  out = json.asBool();
  return true;
}

bool fromJson(const Json& json, std::int64_t& out) {
  // A Real is refused even if it is whole, such as 2.0. The opposite way, an Integer read as a
  // double, is accepted.
  if (json.kind() != Json::Kind::Integer) return false;
  out = json.asInteger();
  return true;
}

bool fromJson(const Json& json, int& out) {
  // 3000000000 fits asInteger() but not a 32-bit int, and is refused rather than cut down.
  if (json.kind() != Json::Kind::Integer || !std::in_range<int>(json.asInteger())) return false;
  out = static_cast<int>(json.asInteger());
  return true;
}

bool fromJson(const Json& json, double& out) {
  if (!json.isNumber()) return false;
  out = json.asReal();
  return true;
}

bool fromJson(const Json& json, float& out) {
  // Refuses a number such as 1e39, which is finite as a double but beyond the range of float.
  if (!json.isNumber() || std::abs(json.asReal()) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(json.asReal());
  return true;
}

bool fromJson(const Json& json, std::string& out) {
  if (json.kind() != Json::Kind::String) return false;
  out = json.asString();
  return true;
}

bool fromJson(const Json& json, Vec2& out) {
  if (json.kind() != Json::Kind::Object) return false;
  // The answers are dropped on purpose: a missing or mistyped component keeps its value, and the
  // call still answers true.
  fromJson(json["x"], out.x);
  fromJson(json["y"], out.y);
  return true;
}

bool fromJson(const Json& json, Vec3& out) {
  if (json.kind() != Json::Kind::Object) return false;
  fromJson(json["x"], out.x);
  fromJson(json["y"], out.y);
  fromJson(json["z"], out.z);
  return true;
}
