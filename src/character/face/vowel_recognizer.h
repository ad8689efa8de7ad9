#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace velmo {

class AudioClip;
class AudioSource;

enum class ERecognizerLanguage { Japanese, Chinese };
std::span<const std::string_view> EnumNames(ERecognizerLanguage);

// One of "aeiouv", or nothing.
using Vowel = std::optional<char>;

// The order of a language's vowels in every setting that has an entry for each.
std::string_view VowelsOf(ERecognizerLanguage language);

// Tells a vowel by its first formant: the first peak of the smoothed spectrum.
class VowelRecognizer {
 public:
  // The window is rounded to the nearest power of two from 32 to 8192.
  VowelRecognizer(ERecognizerLanguage language, int windowSize, float amplitudeThreshold);

  int WindowSize() const { return std::ssize(m_smoothed); }
  // `spectrum` has WindowSize bins, from 0 Hz to half the sample rate. One without a peak keeps the last
  // formant.
  Vowel Recognize(std::span<const float> spectrum, int sampleRate);

 private:
  ERecognizerLanguage m_language;
  float m_amplitudeThreshold;  // on the sum of the bins
  std::vector<float> m_filter;
  std::vector<float> m_smoothed;
  int m_peak = 0;
};

class LipSyncRuntimeRecognizer : public VowelRecognizer {
 public:
  using VowelRecognizer::VowelRecognizer;

  Vowel RecognizeByAudioSource(AudioSource& source);

 private:
  std::vector<float> m_spectrum = std::vector<float>(WindowSize());
};

class LipSyncOfflineRecognizer : public VowelRecognizer {
 public:
  LipSyncOfflineRecognizer(ERecognizerLanguage language, float amplitudeThreshold, int windowSize,
                           int shiftStepSize);

  // One for every `shiftStepSize` samples.
  std::vector<Vowel> RecognizeAllByAudioClip(const AudioClip& clip);

 private:
  int m_shiftStepSize;
};

}  // namespace velmo
