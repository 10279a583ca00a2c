/*
 * Turns the text of a save into a damaged one, with choices that follow from the seed.
 * `damageFile` mostly keeps the outer form of keys and values and wounds some of the values.
 * `damageValue` and `damageJson` call each other, since a value is text that may hold JSON, whose
 * strings may hold JSON again. At the bottom of that descent a part is replaced by an odd number,
 * text or piece of JSON, or its bytes are cut or changed.
 */
#include "stress/vandal.h"

#include <fmt/format.h>

namespace {

constexpr size_t deepNesting = 100'000, longText = 20'000, manyCopies = 300;
// An upper bound that is left out, so a file gets 1 to 11 wounds.
constexpr int mostWounds = 12;

// Among these are the ends of the 32-bit range and the first number past it, one too large for 64
// bits, 1e308, which a float cannot hold, and 1e-40, which is below its normal range.
constexpr const char* oddNumbers[] = {"2147483647", "-2147483648", "2147483648", "99999999999999999999",
                                      "1000000",    "-1000000",    "1e9",        "3e38",
                                      "-3e38",      "1e308",       "1e-40",      "0.5",
                                      "300",        "-300"};
constexpr const char* oddJson[] = {"null", "true", "[]", "{}", "[[],{}]", "\"\"", "\"1\""};
constexpr const char* oddTexts[] = {"",
                                    "True",
                                    "False",
                                    "NaN",
                                    "inf",
                                    "{0} %s",
                                    "<color=<size=999>",
                                    "title",
                                    "ending",
                                    "opening",
                                    "characterset",
                                    "main_c4",
                                    "Main_VYR2",
                                    "../x",
                                    "9999/12/31 23:59:59",
                                    "0/0/0 0:0:0",
                                    "1/1/1"};

std::string jsonText(const std::string& text) { return toJson(text).dump(); }

}  // namespace

// The text must be a JSON object with its keys and its values in two lists.
std::string Vandal::damageFile(const std::string& text) {
  const Json body = *Json::parse(text);
  std::vector<std::string> values;
  fromJson(body["values"], values);
  // With values present, about one file in sixteen is damaged as bare bytes and as many as a JSON
  // tree, where the keys can be hit too.
  if (values.empty() || oneIn(8)) return oneIn(2) ? damageBytes(text) : damageJson(body);
  // The longest holds the game itself, if any does.
  const auto longest = std::ranges::max_element(values, {}, &std::string::size);
  for (int wounds = random_.range(1, mostWounds); wounds > 0; --wounds) {
    // The same value can be hit again, and the damage then adds up. Strings are replaced in place,
    // so `longest` stays valid, though it may no longer be the longest.
    std::string& value = oneIn(4) ? *longest : values[below(values.size())];
    value = damageValue(value);
  }
  return fmt::format(R"({{"keys":{},"values":{}}})", body["keys"].dump(), toJson(values).dump());
}

std::string Vandal::damageBytes(std::string text) {
  // Cuts the text somewhere before its end, as if a write had broken off.
  if (text.empty() || oneIn(2)) return text.substr(0, below(text.size()));
  for (int count = random_.range(1, 4); count > 0; --count) {
    text[below(text.size())] = static_cast<char>(oneIn(2) ? random_.range(0, 256) : '0' + below(10));
  }
  return text;
}

std::string Vandal::damageValue(const std::string& text) {
  if (oneIn(10)) return damageBytes(text);
  if (const auto json = Json::parse(text)) return damageJson(*json);
  // Text with a comma that is not JSON, such as "1.5,2", is taken for a point and mostly gets two
  // odd numbers, so that it keeps its form.
  const bool isPoint = text.find(',') != text.npos;
  if (isPoint && !oneIn(4)) return oddNumber().append(",").append(oddNumber());
  return oneIn(2) ? oddValue() : oddTexts[below(std::size(oddTexts))];
}

// Replaces one part, at any depth. The result is text, since no `Json` could hold some of the parts.
std::string Vandal::damageJson(const Json& json) {
  if (json.isNumber() && !oneIn(4)) return oddNumber();
  if (json.kind() == Json::Kind::Bool && !oneIn(4)) return json.asBool() ? "false" : "true";
  if (json.kind() == Json::Kind::String && !oneIn(4)) return jsonText(damageValue(json.asString()));
  // Numbers, booleans and strings that the chances above let through end here too, and so may
  // change their type.
  if (json.items().empty() || oneIn(30)) return oddValue();
  const bool isObject = json.kind() == Json::Kind::Object;
  const size_t victim = below(json.items().size());
  std::vector<std::string> parts;
  for (size_t i = 0; i < json.items().size(); ++i) {
    // The victim is hit for certain. In an object every other member also has one chance in
    // thirty, so several may change at once.
    const bool hit = i == victim || (isObject && oneIn(30));
    const std::string part = hit ? damageJson(json.items()[i]) : json.items()[i].dump();
    parts.push_back(isObject ? jsonText(json.keys()[i]) + ":" + part : part);
  }
  // Makes an array 300 long: one of 3 parts gets 297 copies of the victim, a longer one is cut.
  // The limit on the part's size keeps the very long texts and deep nestings from being
  // multiplied.
  if (!isObject && oneIn(10) && parts[victim].size() < longText) parts.resize(manyCopies, parts[victim]);
  return fmt::format(fmt::runtime(isObject ? "{{{}}}" : "[{}]"), fmt::join(parts, ","));
}

std::string Vandal::oddNumber() {
  if (oneIn(2)) return oddNumbers[below(std::size(oddNumbers))];
  // Small numbers from -2 to 8 or to 129, which may pass for a count or an index and still be out
  // of range.
  return std::to_string(random_.range(-2, oneIn(2) ? 9 : 130));
}

std::string Vandal::oddValue() {
  if (oneIn(20)) return std::string(deepNesting, '[') + std::string(deepNesting, ']');
  if (oneIn(20)) return jsonText(std::string(longText, 'W'));
  return oneIn(3) ? oddNumber() : oddJson[below(std::size(oddJson))];
}
