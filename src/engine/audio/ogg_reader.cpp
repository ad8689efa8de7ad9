/*
 * Decodes Ogg Vorbis from memory with vorbisfile, whose read, seek and tell callbacks work on
 * m_bytes and m_offset. The constructor opens the sound and admits one stream in mono or stereo;
 * Read then moves forward portion by portion until it gives nothing, and Rewind starts again. The
 * callbacks are given a pointer to the reader, so it must stay at one address.
 */
#include "engine/audio/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "engine/base/error.h"

namespace velmo {

OggReader::OggReader(std::string_view bytes) : m_bytes(bytes), m_file(std::make_unique<OggVorbis_File>()) {
  const ov_callbacks callbacks{
      .read_func =
          [](void* out, std::size_t size, std::size_t count, void* self) {
            auto& reader = *static_cast<OggReader*>(self);
            const std::size_t copied =
                reader.m_bytes.copy(static_cast<char*>(out), size * count, reader.m_offset);
            reader.m_offset += copied;
            return copied / size;
          },
      .seek_func =
          [](void* self, ogg_int64_t offset, int whence) {
            auto& reader = *static_cast<OggReader*>(self);
            if (whence == SEEK_CUR) offset += reader.m_offset;
            if (whence == SEEK_END) offset += reader.m_bytes.size();
            // Clamping keeps the offset within what copy accepts; at the very end copy gives 0
            // bytes, which vorbisfile takes as the end of the file.
            reader.m_offset = std::clamp<ogg_int64_t>(offset, 0, std::ssize(reader.m_bytes));
            return 0;
          },
      .tell_func = [](void* self) { return static_cast<long>(static_cast<OggReader*>(self)->m_offset); },
  };
  if (ov_open_callbacks(this, m_file.get(), nullptr, 0, callbacks) != 0) Fail("this is no Ogg Vorbis sound");
  if (ov_streams(m_file.get()) == 1 && Channels() <= 2) return;
  // If Fail throws, the destructor does not run for an unfinished object, so the file is cleared
  // here.
  ov_clear(m_file.get());
  Fail("a sound must be one stream, in mono or stereo");
}

OggReader::~OggReader() { ov_clear(m_file.get()); }

int OggReader::SampleRate() const { return static_cast<int>(ov_info(m_file.get(), 0)->rate); }

int OggReader::Channels() const { return ov_info(m_file.get(), 0)->channels; }

int OggReader::SampleCount() const { return static_cast<int>(ov_pcm_total(m_file.get(), -1)); }

std::span<float> OggReader::Read(std::span<float> interleaved) {
  const int channels = Channels();
  float** planes = nullptr;
  // The first value gets the loop going; after that, a gap in the data is skipped by reading on.
  long count = OV_HOLE;
  while (count == OV_HOLE) {
    count = ov_read_float(m_file.get(), &planes, static_cast<int>(interleaved.size()) / channels, nullptr);
  }
  // The end gives 0 and an error a negative count, and both become an empty span.
  const std::span<float> filled = interleaved.first(std::max(count, 0L) * channels);
  // In stereo, i = 5 takes sample 2 of plane 1.
  for (std::size_t i = 0; i < filled.size(); ++i) filled[i] = planes[i % channels][i / channels];
  return filled;
}

bool OggReader::AppendFirstChannel(std::vector<float>& samples) {
  float buffer[2048];
  const std::span<const float> read = Read(buffer);
  for (std::size_t i = 0, step = Channels(); i < read.size(); i += step) samples.push_back(read[i]);
  return !read.empty();
}

void OggReader::Rewind() { ov_raw_seek(m_file.get(), 0); }

}  // namespace velmo
