#pragma once

#include <string>

class Content;

bool inEnglish();

// Picks by the current language.
inline std::string tr(std::string japanese, std::string english) { return inEnglish() ? english : japanese; }

// A text in both languages. A missing English one reads as the Japanese.
struct Text {
  std::string ja, en;

  // `node.as<Text>()` reads a node `{ja: …, en: …}`, or a plain string that serves for both.
  static Text fromContent(const Content& node);

  const std::string& get() const { return inEnglish() && !en.empty() ? en : ja; }
};
