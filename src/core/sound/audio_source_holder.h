#pragma once

#include "engine/audio/audio_source.h"

namespace velmo {

// One source of the pool of sound effects. It pushes PlayOver when its sound has ended or been stopped.
class AudioSourceHolder : public Component {
 public:
  std::string clipName;  // as the sound was asked for
  Handle<AudioSource> audioSource;

  void Play(const std::string& name, std::shared_ptr<AudioClip> clip);
  void Stop();

 private:
  void OnCreate() override;
  Routine AwaitEnd();
  void ReportOver();
};

}  // namespace velmo
