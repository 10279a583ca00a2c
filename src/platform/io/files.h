#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Files {

// The whole file, or nothing if there is none. Throws FatalError if it exists but cannot be read.
std::optional<std::string> read(const std::filesystem::path& file);

// Replaces the file through a temporary one, so that whatever happens, and whenever the process
// dies, it holds either its old content or the new. Creates the folder if need be.
[[nodiscard]] std::error_code writeAtomically(const std::filesystem::path& file, std::string_view content);

// Deletes the temporary files of processes that died in the middle of a write.
void removeAbandonedWrites(const std::filesystem::path& folder);

// Renames the file to a name that no file has yet and gives that name. Throws FatalError if it
// cannot.
std::filesystem::path moveAside(const std::filesystem::path& file);

// Off for runs without a window, where a power cut loses nothing of value.
inline bool flushToDisk = true;

// For tests: asked before each operation of a write. An answer other than 0 is the errno with which
// that operation fails.
enum class Operation { Create, Write, Flush, Close, Rename };
inline std::function<int(Operation)> injectFault;

}  // namespace Files
