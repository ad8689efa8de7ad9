#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace velmo {

struct Playback;

// Plays one clip at a time, in real time whatever the time scale. It stops when it is disabled.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;  // a change takes effect with the next Play
  float volume = 1;                 // 0 to 1
  bool mute = false;
  bool loop = false;

  AudioSource();
  ~AudioSource() override;

  // From the beginning, or from where the same clip was paused.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const;
  // Seconds into the clip.
  float PlaybackTime() const;

  // Both look at the first channel as the clip has it, before volume and mute, and give zeros while nothing
  // plays. The samples are the ones last played.
  void GetOutputData(std::span<float> samples);
  // Magnitudes under a Blackman-Harris window, from 0 Hz to half the clip's sample rate. The bins of a sine
  // add up to about half its amplitude.
  void GetSpectrumData(std::span<float> bins);

  void Describe(FieldList& fields) override;

 private:
  struct Analysis;

  void OnLateUpdate() override;
  void OnDisable() override { Stop(); }

  bool IsPaused() const;
  double Elapsed() const;
  void Steer();
  Analysis& Analyse();

  std::shared_ptr<Playback> m_playback;
  double m_startedAt = 0;  // on the audio clock
  double m_pausedAt = 0;
  std::unique_ptr<Analysis> m_analysis;  // made when first asked for
};

}  // namespace velmo
