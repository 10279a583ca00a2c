#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plain text to values and back. Nothing here depends on the locale.

std::string_view trimmed(std::string_view text);
// Of the ASCII letters only.
std::string lowerCase(std::string_view text);

// The parts point into `text`. An empty text gives one empty part.
std::vector<std::string_view> splitText(std::string_view text, char separator);

// Each gives nothing unless the whole text is one finite number.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

// The shortest text that reads back as the same value.
std::string shortestText(float value);
std::string shortestText(double value);
