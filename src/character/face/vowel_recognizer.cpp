/*
 * Names the vowel in a sound, either one playing now or a whole clip cut into overlapping or
 * spaced frames. Both ways end in Recognize, which smooths a spectrum, turns the place of its
 * first peak into hertz and looks that up in a table of floors. The smoothing buffer and the last
 * peak stay in the object between calls, so frames must come in the order in which they sound.
 */
#include "character/face/vowel_recognizer.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "character/face/math_tool_box.h"
#include "engine/audio/audio_source.h"

namespace velmo {
namespace {

struct FormantFloor {
  char vowel;
  int hertz;
};

// Sorted by rising hertz, because Recognize lets the last match win.
constexpr FormantFloor kFloors[] = {{'i', 0}, {'v', 100}, {'u', 250}, {'e', 300}, {'o', 450}, {'a', 600}};

// Halfway rounds up: 1535 gives 1024, but 1536 gives 2048.
unsigned NearestPowerOfTwo(unsigned value) {
  const unsigned below = std::bit_floor(value);
  return value - below < below / 2 ? below : 2 * below;
}

}  // namespace

std::span<const std::string_view> EnumNames(ERecognizerLanguage) {
  static constexpr std::string_view kNames[] = {"Japanese", "Chinese"};
  return kNames;
}

// A vowel's index depends on the language: 'e' is at 3 in Japanese and at 1 in Chinese.
std::string_view VowelsOf(ERecognizerLanguage language) {
  return language == ERecognizerLanguage::Japanese ? "aiueo" : "aeiouv";
}

VowelRecognizer::VowelRecognizer(ERecognizerLanguage language, int windowSize, float amplitudeThreshold)
    : m_language(language),
      m_amplitudeThreshold(amplitudeThreshold),
      m_filter(MathToolBox::GenerateGaussianFilter(7, 5)),
      m_smoothed(NearestPowerOfTwo(std::clamp(windowSize, 32, 8192))) {}

Vowel VowelRecognizer::Recognize(std::span<const float> spectrum, int sampleRate) {
  if (std::accumulate(spectrum.begin(), spectrum.end(), 0.0f) < m_amplitudeThreshold) return std::nullopt;
  MathToolBox::Convolute(spectrum, m_filter, MathToolBox::EPaddleType::Repeat, m_smoothed);
  MathToolBox::FindLocalLargestPeaks(m_smoothed, {&m_peak, 1});
  // The division is in whole numbers: at 44100 Hz and 1024 bins a bin counts as 21 Hz, so a peak
  // at bin 15 gives 315 and thus 'e'.
  const int formant = sampleRate / 2 / WindowSize() * m_peak;
  Vowel vowel;
  for (const FormantFloor& floor : kFloors) {
    // At 200 Hz Chinese gets 'v', while Japanese, which lacks it, stays at 'i'. A peak at bin 0
    // exceeds no floor and gives nothing.
    if (formant > floor.hertz && std::ranges::count(VowelsOf(m_language), floor.vowel)) vowel = floor.vowel;
  }
  return vowel;
}

Vowel LipSyncRuntimeRecognizer::RecognizeByAudioSource(AudioSource& source) {
  if (!source.IsPlaying() || !source.clip) return std::nullopt;
  source.GetSpectrumData(m_spectrum);
  return Recognize(m_spectrum, source.clip->SampleRate());
}

// The last two arguments of the base come in the other order here, and the compiler would convert
// either into the other.
LipSyncOfflineRecognizer::LipSyncOfflineRecognizer(ERecognizerLanguage language, float amplitudeThreshold,
                                                   int windowSize, int shiftStepSize)
    : VowelRecognizer(language, windowSize, amplitudeThreshold),
      m_shiftStepSize(std::max(shiftStepSize, 1)) {}

std::vector<Vowel> LipSyncOfflineRecognizer::RecognizeAllByAudioClip(const AudioClip& clip) {
  const std::vector<float> samples = clip.Samples();
  const std::vector<float> window = MathToolBox::GenerateHammingWindow(WindowSize());
  std::vector<float> frame(window.size());
  std::vector<Vowel> vowels;
  // With 1000 samples and a step of 256 the frames start at 0, 256, 512 and 768, which makes four
  // entries; what reaches past the end is filled with zeros.
  for (int start = 0; start < std::ssize(samples); start += m_shiftStepSize) {
    for (int i = 0; i < WindowSize(); ++i)
      frame[i] =
          window[i] * MathToolBox::GetValueFromArray(samples, start + i, MathToolBox::EPaddleType::Zero);
    vowels.push_back(Recognize(MathToolBox::DiscreteCosineTransform(frame), clip.SampleRate()));
  }
  return vowels;
}

}  // namespace velmo
