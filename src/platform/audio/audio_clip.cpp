/*
 * Describes clips by name and remembers each description, so a clip's header is read once per
 * process.
 */
#include "platform/audio/audio_clip.h"

#include <unordered_map>

#include "platform/audio/vorbis_file.h"
#include "platform/core/clock.h"
#include "platform/core/host.h"

namespace {

AudioClip describe(const std::filesystem::path& file) {
  const VorbisFile vorbis(file);
  // Adding audioRate - 1 before the division rounds a started step up to a full one.
  return {.file = file,
          .steps = (vorbis.frameCount() * Time::stepsPerSecond + audioRate - 1) / audioRate,
          .loops = vorbis.tag("LOOP") == "yes"};
}

}  // namespace

const AudioClip& AudioClip::named(const std::string& name) {
  static std::unordered_map<std::string, AudioClip> known;
  if (const auto found = known.find(name); found != known.end()) return found->second;
  // If describe() throws, no entry has been made yet.
  return known[name] = describe(Host::soundFolder() / (name + ".ogg"));
}
