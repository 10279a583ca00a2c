/*
 * Tells which language is on and reads texts from content; a missing `en` becomes an empty string.
 */
#include "common/language.h"

#include "common/system_script.h"
#include "platform/io/content.h"

bool inEnglish() { return SystemScript::language == SystemScript::English; }

Text Text::fromContent(const Content& node) {
  if (node.isScalar()) return {node.as<std::string>(), {}};
  node.allowKeys({"ja", "en"});
  return {node["ja"].as<std::string>(), node.get("en", "")};
}
