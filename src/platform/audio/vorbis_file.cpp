/*
 * Wraps the vorbisfile library: the constructor opens a clip and checks its format, and `read`
 * then decodes it piece by piece into stereo frames. The library keeps the place in the stream, so
 * each `read` goes on where the last one stopped until `rewind` returns to the start.
 */
#include "platform/audio/vorbis_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/core/host.h"

VorbisFile::VorbisFile(const std::filesystem::path& file) {
  auto opened = std::make_unique<OggVorbis_File>();
  if (ov_fopen(file.c_str(), opened.get()) != 0) {
    throw FatalError(file.string() + ": missing, or not an Ogg Vorbis clip");
  }
  // The closer takes over only once the file has opened; a failed open is just deleted, without
  // ov_clear.
  file_.reset(opened.release());
  const vorbis_info& format = *ov_info(file_.get(), -1);
  if (format.rate != audioRate || format.channels > 2 || frameCount() <= 0) {
    throw FatalError(file.string() + ": not mono or stereo sound at " + std::to_string(audioRate) + " Hz");
  }
}

void VorbisFile::Closer::operator()(OggVorbis_File* file) const {
  ov_clear(file);
  delete file;
}

int64_t VorbisFile::frameCount() const { return ov_pcm_total(file_.get(), -1); }

std::string VorbisFile::tag(const char* name) const {
  const char* value = vorbis_comment_query(ov_comment(file_.get(), -1), name, 0);
  return value ? value : "";
}

size_t VorbisFile::read(std::span<AudioFrame> frames) {
  size_t filled = 0;
  // One call may give fewer frames than asked for, so it is repeated until the span is full.
  while (filled < frames.size()) {
    float** sides = nullptr;
    const long count = ov_read_float(file_.get(), &sides, static_cast<int>(frames.size() - filled), nullptr);
    if (count <= 0) break;
    // 0 for mono, so that both sides get the same channel, and 1 for stereo.
    const int right = ov_info(file_.get(), -1)->channels - 1;
    for (long i = 0; i < count; ++i) frames[filled++] = {sides[0][i], sides[right][i]};
  }
  return filled;
}

void VorbisFile::rewind() { ov_raw_seek(file_.get(), 0); }
