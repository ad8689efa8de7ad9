/*
 * Checks a compressed sound once when it is loaded and decodes it afresh on request, without
 * keeping the decoded samples.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/ogg_reader.h"
#include "engine/base/error.h"

namespace velmo {

std::shared_ptr<AudioClip> AudioClip::Decode(const ResourceFile& file) {
  return std::make_shared<AudioClip>(file);
}

AudioClip::AudioClip(const ResourceFile& file) : m_file(file) {
  const OggReader reader(Encoded());
  m_sampleRate = reader.SampleRate();
  m_sampleCount = reader.SampleCount();
  // A length of zero would leave AudioSource::PlaybackTime taking a remainder by zero.
  if (m_sampleCount <= 0) Fail("the sound is empty");
}

std::vector<float> AudioClip::Samples() const {
  OggReader reader(Encoded());
  std::vector<float> samples;
  while (reader.AppendFirstChannel(samples)) {
  }
  return samples;
}

}  // namespace velmo
