#pragma once

#include <string>
#include <string_view>

// Text positions count characters, never bytes. Bad bytes read as U+FFFD.
namespace Utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

}  // namespace Utf8
