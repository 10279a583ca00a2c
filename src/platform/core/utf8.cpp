/*
 * Converts between UTF-8 bytes and whole characters; decoding goes on after bad bytes, with a
 * replacement character in their place.
 */
#include "platform/core/utf8.h"

#include <bit>

namespace {

constexpr char32_t replacement = 0xfffd;

char32_t takeCharacter(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  // The leading ones give the length in bytes: none for ASCII, while a single one marks a stray
  // continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return replacement;
  char32_t character = lead & (0xff >> (length + 1));
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit is left unread, so it can start the next character.
    if (at == text.size() || (text[at] & 0xc0) != 0x80) return replacement;
    character = character << 6 | (text[at++] & 0x3f);
  }
  return character;
}

}  // namespace

std::u32string Utf8::decode(std::string_view text) {
  std::u32string characters;
  for (size_t at = 0; at < text.size();) characters += takeCharacter(text, at);
  return characters;
}

std::string Utf8::encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t c : characters) {
    const int tail = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    // With one tail byte the marker is 0xc0, so U+00E9 becomes c3 a9.
    text += static_cast<char>(tail == 0 ? c : (0xff80 >> tail & 0xff) | c >> (6 * tail));
    for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> (6 * i) & 0x3f));
  }
  return text;
}
