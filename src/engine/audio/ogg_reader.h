#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

struct OggVorbis_File;

namespace velmo {

// Decodes Ogg Vorbis from bytes that outlive it.
class OggReader {
 public:
  // Fails on anything else.
  explicit OggReader(std::string_view bytes);
  OggReader(const OggReader&) = delete;
  ~OggReader();

  int SampleRate() const;
  int Channels() const;
  // In each channel.
  int SampleCount() const;

  // Fills the front of `interleaved` and returns that part, which is empty only at the end.
  std::span<float> Read(std::span<float> interleaved);
  // Decodes a little more; false at the end.
  bool AppendFirstChannel(std::vector<float>& samples);
  void Rewind();

 private:
  std::string_view m_bytes;
  std::size_t m_offset = 0;
  std::unique_ptr<OggVorbis_File> m_file;
};

}  // namespace velmo
