#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

// Every clip is built at this rate, and the mixer runs at it.
constexpr int audioRate = 44100;

// One instant of sound, each side from -1 to 1.
struct AudioFrame {
  float left = 0, right = 0;
};

// Decodes one Ogg Vorbis file, mono or stereo.
class VorbisFile {
 public:
  // Throws FatalError if the file is missing or is not such a clip.
  explicit VorbisFile(const std::filesystem::path& file);

  int64_t frameCount() const;
  // The value of a comment in the file's header, or an empty text.
  std::string tag(const char* name) const;

  // Gives the number of frames read, which falls short only at the end of the file.
  size_t read(std::span<AudioFrame> frames);
  void rewind();

 private:
  struct Closer {
    void operator()(OggVorbis_File* file) const;
  };

  std::unique_ptr<OggVorbis_File, Closer> file_;
};
