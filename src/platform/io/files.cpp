/*
 * Reads whole files and replaces them so that a reader of the name sees the old content or the
 * new, never a part. A write goes to a temporary file in the same folder, is flushed and closed,
 * and only then renamed over the target. The steps report failure through errno, which lastError()
 * must pick up before another call changes it. The steps of a write first ask allowed(), so that a
 * test can make each of them fail.
 */
#include "platform/io/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/core/host.h"
#include "platform/io/text.h"

namespace Files {
namespace {

namespace fs = std::filesystem;

constexpr const char* temporaryEnding = ".tmp";

// Owns one file descriptor and closes it on every way out of a function. It cannot be copied,
// since two owners would close the same number twice.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) close();
  }

  int number() const { return number_; }
  bool isOpen() const { return number_ >= 0; }
  bool close() {
    const int result = ::close(number_);
    // Cleared even if closing failed, so that the destructor does not close the number again, by
    // when it may belong to another file.
    number_ = -1;
    return result == 0;
  }

 private:
  int number_;
};

std::error_code lastError() { return {errno, std::generic_category()}; }

[[noreturn]] void failReading(const fs::path& file) {
  // Taken first, because building the message could change errno.
  const std::error_code error = lastError();
  throw FatalError(file.string() + ": cannot be read: " + error.message());
}

bool allowed(Operation operation) {
  // Puts the injected error where a failed system call would leave it, so callers handle both
  // alike.
  errno = injectFault ? injectFault(operation) : 0;
  return errno == 0;
}

bool writeAll(const Descriptor& out, std::string_view content) {
  while (!content.empty()) {
    if (!allowed(Operation::Write)) return false;
    const ssize_t written = ::write(out.number(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    // A write may take only part of the content: after 4096 of 10000 bytes, the loop goes on with
    // the other 5904. An interrupted call takes nothing and is repeated.
    if (written > 0) content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

std::error_code writeNewFile(const fs::path& file, std::string_view content) {
  if (!allowed(Operation::Create)) return lastError();
  Descriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (!out.isOpen() || !writeAll(out, content)) return lastError();
  // The data must reach the disk before the rename does, or a power cut could leave the new name
  // on an incomplete file.
  if (!allowed(Operation::Flush) || (flushToDisk && ::fsync(out.number()) != 0)) return lastError();
  // Closed by hand because some file systems report a failed write only here, and the destructor
  // would drop that answer.
  if (!allowed(Operation::Close) || !out.close()) return lastError();
  return {};
}

std::error_code replace(const fs::path& file, const fs::path& by) {
  if (!allowed(Operation::Rename) || ::rename(by.c_str(), file.c_str()) != 0) return lastError();
  // Makes the new name durable. Some file systems refuse this; the file is whole either way.
  const Descriptor folder(::open(file.parent_path().c_str(), O_RDONLY | O_CLOEXEC));
  if (flushToDisk && folder.isOpen()) ::fsync(folder.number());
  return {};
}

}  // namespace

std::optional<std::string> read(const fs::path& file) {
  const Descriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.isOpen() && errno == ENOENT) return std::nullopt;
  if (!in.isOpen()) failReading(file);
  std::string content;
  char block[16384];
  // Ends at 0, the end of the file. A negative count enters the loop, where an interrupted read is
  // tried again.
  while (const ssize_t count = ::read(in.number(), block, sizeof block)) {
    if (count < 0 && errno != EINTR) failReading(file);
    if (count > 0) content.append(block, static_cast<size_t>(count));
  }
  return content;
}

std::error_code writeAtomically(const fs::path& file, std::string_view content) {
  std::error_code ignored;  // a missing folder shows when the file is created
  fs::create_directories(file.parent_path(), ignored);
  // Named after the process, so that two running copies of the game never share one.
  const fs::path temporary = file.string() + "." + std::to_string(::getpid()) + temporaryEnding;
  std::error_code error = writeNewFile(temporary, content);
  if (!error) error = replace(file, temporary);
  if (error) fs::remove(temporary, ignored);
  return error;
}

void removeAbandonedWrites(const fs::path& folder) {
  std::error_code ignored;
  for (const fs::path& file : fs::directory_iterator(folder, ignored)) {
    // Takes only names with a further ending before .tmp: "save.json.4711.tmp" qualifies and
    // "save.tmp" does not.
    if (file.extension() != temporaryEnding || !file.stem().has_extension()) continue;
    const int writer = parseInt(file.stem().extension().string().substr(1)).value_or(0);
    // Signal 0 sends nothing and only asks whether the process exists. ESRCH means that it does
    // not, while a refusal for lack of rights means that it does. Numbers below 1 would address
    // process groups.
    if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH) fs::remove(file, ignored);
  }
}

fs::path moveAside(const fs::path& file) {
  std::error_code error;
  fs::path aside;
  int number = 1;
  do {
    // With "a.json.damaged-1" taken, the next try is "a.json.damaged-2", so earlier damaged copies
    // are kept.
    aside = file.string() + ".damaged-" + std::to_string(number++);
  } while (fs::exists(aside, error));
  fs::rename(file, aside, error);
  if (error) {
    throw FatalError(file.string() + ": is damaged and cannot be moved aside: " + error.message());
  }
  return aside;
}

}  // namespace Files
