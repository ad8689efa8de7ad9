#pragma once

#include <string>
#include <vector>

namespace velmo::bake {

struct Sound {
  int sampleRate = 0;
  int channels = 1;
  std::vector<float> samples;  // interleaved, from -1 to 1

  int Frames() const { return static_cast<int>(samples.size()) / channels; }
  float Seconds() const { return static_cast<float>(Frames()) / sampleRate; }

  float Peak() const;
  // The root mean square in decibels below full scale, pauses left out.
  float Loudness() const;

  void SetLoudness(float decibels);
  // A second-order Butterworth filter: what lies below `hertz` falls away at 12 dB an octave. Each channel
  // is filtered on its own.
  void HighPass(float hertz);
  // Bends the loudest samples smoothly so that none passes the ceiling.
  void Limit(float ceiling);
  // Cuts off what is far below the peak at both ends, and fades the cuts.
  void TrimSilence();
  // Adds a sound of the same format. What is longer than this one wraps round to its beginning.
  void Mix(const Sound& other);

  // An Ogg Vorbis file.
  std::string Encode() const;
};

}  // namespace velmo::bake
