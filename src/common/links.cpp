/*
 * Loads the maker's addresses once and opens the contact form, filled in with device facts on
 * Android and iOS.
 */
#include "common/links.h"

#include <fmt/format.h>
#include <array>

#include "common/system_script.h"
#include "platform/core/host.h"
#include "platform/io/content.h"

namespace {

std::string percentEncoded(std::string_view text) {
  std::string encoded;
  // Goes byte by byte, so a UTF-8 letter of three bytes becomes three escapes, and a space becomes
  // `%20`.
  for (const unsigned char c : text) {
    const bool plain =
        (c < 0x80 && std::isalnum(c)) || std::string_view("-._~").find(static_cast<char>(c)) != text.npos;
    encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
  // Searches on behind the inserted text, so a replacement that contains `from` isn't replaced
  // again. `from` must not be empty, or the loop would not end.
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

const Links& Links::get() {
  static const Links links = [] {
    const Content file = Content::load("content/links.yaml");
    file.allowKeys({"contactForm", "prefilledContactForm", "developerPage"});
    return Links{file.get("contactForm", ""), file.get("prefilledContactForm", ""),
                 file.get("developerPage", "")};
  }();
  return links;
}

std::string ContactButton::address(const Links& links) {
  const DeviceFacts& device = Host::device();
  if (device.platform != "Android" && device.platform != "iOS") return links.contactForm;
  const std::array<std::string, 5> values{
      device.platform, percentEncoded(replaced(device.operatingSystem, "iOS ", "")),
      percentEncoded(device.model), percentEncoded(Host::appVersion()),
      SystemScript::gameVersion == SystemScript::GameVersion::VYR2 ? "VYR+ver2" : "VYR"};
  std::string filled = links.prefilledContactForm;
  // The format yields `{0}` for an `i` of 0. Braces within the encoded values have become escapes,
  // so no value can pass for a later placeholder.
  for (size_t i = 0; i < values.size(); ++i) filled = replaced(filled, fmt::format("{{{}}}", i), values[i]);
  return filled;
}

void ContactButton::Push() { Host::openAddress(address()); }
