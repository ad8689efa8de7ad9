#pragma once

#include <vector>

#include "engine/resource/resource_store.h"

namespace velmo {

// A sound, kept compressed and decoded while it plays, so that loading long music costs no more than a click.
class AudioClip {
 public:
  static constexpr std::string_view kExtensions[] = {".ogg"};
  static constexpr bool kDecodesOnAnyThread = true;
  static std::shared_ptr<AudioClip> Decode(const ResourceFile& file);

  explicit AudioClip(const ResourceFile& file);

  const std::string& Path() const { return m_file.path; }
  std::string Name() const { return m_file.Name(); }
  std::string_view Encoded() const { return m_file.bytes; }

  int SampleRate() const { return m_sampleRate; }
  int SampleCount() const { return m_sampleCount; }
  // In seconds.
  float Length() const { return static_cast<float>(m_sampleCount) / static_cast<float>(m_sampleRate); }

  // The whole first channel, from -1 to 1, decoded anew by each call.
  std::vector<float> Samples() const;

 private:
  ResourceFile m_file;
  int m_sampleRate = 0;
  int m_sampleCount = 0;
};

}  // namespace velmo
