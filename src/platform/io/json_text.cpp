// The only file that sees the JSON library, which is slow to compile.
#include <nlohmann/json.hpp>

#include "platform/io/json.h"

namespace {

using LibraryJson = nlohmann::ordered_json;

// Converting and copying recurse, so a deeper text could overflow the stack.
constexpr int maxNesting = 64;
// Shares no base with the library's exceptions, so parse() catches it separately.
struct TooDeep {};

// Copies the library's tree into a Json, one call per value. The depth of the recursion is that of
// the text, which parse() has limited beforehand.
Json fromLibrary(const LibraryJson& value) {
  if (value.is_boolean()) return Json::boolean(value.get<bool>());
  // Must come before is_number(), which is also true for integers and would turn 5 into a Real.
  if (value.is_number_integer()) return Json::integer(value.get<std::int64_t>());
  if (value.is_number()) return Json::real(value.get<double>());
  if (value.is_string()) return Json::string(value.get<std::string>());
  if (value.is_null()) return {};
  Json json = value.is_array() ? Json::array() : Json::object();
  for (auto item = value.begin(); item != value.end(); ++item) {
    if (value.is_array()) {
      json.push(fromLibrary(*item));
    } else {
      // key() may be called only on an object's iterator. On an array's the library throws, hence
      // the two branches.
      json.set(item.key(), fromLibrary(*item));
    }
  }
  return json;
}

LibraryJson toLibrary(const Json& json);

LibraryJson arrayToLibrary(const Json& json) {
  LibraryJson array = LibraryJson::array();
  for (const Json& item : json.items()) array.push_back(toLibrary(item));
  return array;
}

LibraryJson objectToLibrary(const Json& json) {
  LibraryJson object = LibraryJson::object();
  for (size_t i = 0; i < json.keys().size(); ++i) {
    // Relies on keys and items having the same order and length. The ordered library type keeps
    // members as inserted, where the plain one would sort them by name.
    object[json.keys()[i]] = toLibrary(json.items()[i]);
  }
  return object;
}

LibraryJson toLibrary(const Json& json) {
  switch (json.kind()) {
    case Json::Kind::Bool:
      return json.asBool();
    case Json::Kind::Integer:
      return json.asInteger();
    case Json::Kind::Real:
      return json.asReal();
    case Json::Kind::String:
      return json.asString();
    case Json::Kind::Array:
      return arrayToLibrary(json);
    case Json::Kind::Object:
      return objectToLibrary(json);
    case Json::Kind::Null:
      break;
  }
  // The library's form of a null value.
  return nullptr;
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
  const auto limitNesting = [](int depth, LibraryJson::parse_event_t, LibraryJson&) {
    // Throws while the text is still being read, before any recursive conversion starts. Answering
    // false would only drop the value and let parsing go on.
    if (depth > maxNesting) throw TooDeep{};
    return true;
  };
  try {
    return fromLibrary(LibraryJson::parse(text, limitNesting));
  } catch (const LibraryJson::exception&) {
    return std::nullopt;
  } catch (const TooDeep&) {
    return std::nullopt;
  }
}

std::string Json::dump() const {
  constexpr int compact = -1;
  // Characters outside ASCII are written as they are. Invalid UTF-8 is replaced by U+FFFD, where
  // the library's default would throw. Infinite and NaN reals come out as null.
  return toLibrary(*this).dump(compact, ' ', false, LibraryJson::error_handler_t::replace);
}
