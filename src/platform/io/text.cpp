/*
 * Converts between text and numbers with the standard character conversions, and trims, splits and
 * lower-cases text. The public parsers share `parseNumber`, and the writers share `shortest`.
 */
#include "platform/io/text.h"

#include <charconv>
#include <cmath>

namespace {

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  text = trimmed(text);
  // `from_chars` accepts a minus sign but no plus, so "+5" needs its sign removed first.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number value{};
  const char* const end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The end check refuses "12px", the error code refuses an int too large to hold, and `isfinite`
  // refuses "inf" and "nan", which `from_chars` accepts for floating types.
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class Number>
std::string shortest(Number value) {
  char digits[32];
  return {digits, std::to_chars(digits, digits + sizeof digits, value).ptr};
}

}  // namespace

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> splitText(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos;) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // What follows the last separator is a part too, even when empty: "a,,b" gives "a", "" and "b",
  // and "a," gives "a" and "".
  parts.push_back(text);
  return parts;
}

std::optional<int> parseInt(std::string_view text) { return parseNumber<int>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseNumber<float>(text); }
std::optional<double> parseDouble(std::string_view text) { return parseNumber<double>(text); }

std::string shortestText(float value) { return shortest(value); }
std::string shortestText(double value) { return shortest(value); }

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}
