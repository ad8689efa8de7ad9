/*
 * Measures and reshapes interleaved samples in place: level, low end, peaks, silent ends and
 * mixing. SetLoudness relies on Loudness and TrimSilence on Peak, so both follow the sound as it
 * is at the time of the call. SetLoudness does not hold the peaks down, so a Limit belongs after
 * it, not before.
 */
#include "bake/sound/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "engine/base/error.h"

namespace velmo::bake {
namespace {

constexpr float kWindowSeconds = 0.02f;  // over which loudness is measured
constexpr float kPausePower = 1e-3f;     // of the loudest window's
constexpr float kSilence = 0.01f;        // of the peak
constexpr float kFadeSeconds = 0.01f;
constexpr float kKnee = 0.6f;  // of the ceiling; samples below it stay as they are

}  // namespace

float Sound::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Sound::Loudness() const {
  const auto window = static_cast<std::size_t>(kWindowSeconds * sampleRate * channels);
  // One window more than the whole ones takes the remainder. If nothing is left over it stays at
  // zero and is erased as a pause.
  std::vector<float> powers(samples.size() / window + 1);
  for (std::size_t i = 0; i < samples.size(); ++i) powers[i / window] += samples[i] * samples[i] / window;

  const float pause = std::ranges::max(powers) * kPausePower;
  // With "<=" a sound of zeros loses all its windows and fails below, instead of reaching the
  // logarithm of zero.
  std::erase_if(powers, [&](float power) { return power <= pause; });
  if (powers.empty()) Fail("the sound is silent");
  return 10 * std::log10(std::reduce(powers.begin(), powers.end()) / powers.size());
}

void Sound::SetLoudness(float decibels) {
  // Decibels of amplitude, hence 20: from -25 to -19 the gain is 10^(6 / 20), about 2.
  const float gain = std::pow(10.0f, (decibels - Loudness()) / 20);
  for (float& sample : samples) sample *= gain;
}

void Sound::HighPass(float hertz) {
  const double turn = 2 * std::numbers::pi * hertz / sampleRate;
  const double alpha = std::sin(turn) / std::numbers::sqrt2;
  const double cosine = std::cos(turn);
  const double scale = 1 + alpha;
  // The three b coefficients add up to zero, so a constant offset is removed entirely.
  const double b0 = (1 + cosine) / 2 / scale, b1 = -2 * b0, b2 = b0;
  const double a1 = -2 * cosine / scale, a2 = (1 - alpha) / scale;
  for (int channel = 0; channel < channels; ++channel) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = channel; i < samples.size(); i += channels) {
      const double x = samples[i];
      // The history is kept in double, so the rounding to float below does not feed back into the
      // filter.
      const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = x;
      y2 = y1;
      y1 = y;
      samples[i] = static_cast<float>(y);
    }
  }
}

void Sound::Limit(float ceiling) {
  const float knee = kKnee * ceiling;
  const float room = ceiling - knee;
  for (float& sample : samples) {
    const float excess = std::abs(sample) - knee;
    // The curve leaves the knee with a slope of 1, so there is no kink. With a ceiling of 0.56 the
    // knee is 0.336 and the room 0.224; a sample of 0.56 becomes 0.336 + 0.224 * tanh(1), about
    // 0.507.
    if (excess > 0) sample = std::copysign(knee + room * std::tanh(excess / room), sample);
  }
}

void Sound::TrimSilence() {
  const auto isHeard = [floor = Peak() * kSilence](float sample) { return std::abs(sample) >= floor; };
  const int fade = static_cast<int>(kFadeSeconds * sampleRate);
  // Counted in frames, so that the cuts never split the channels. In a sound of zeros the floor is
  // zero too and every sample counts as heard, so nothing is cut.
  const int firstHeard = (std::ranges::find_if(samples, isHeard) - samples.begin()) / channels;
  const int lastHeard = (samples.rend() - std::find_if(samples.rbegin(), samples.rend(), isHeard)) / channels;
  const int begin = std::max(firstHeard - fade, 0);
  const int end = std::min(lastHeard + fade, Frames());

  std::vector<float> kept(samples.begin() + begin * channels, samples.begin() + end * channels);
  for (int i = 0; i < std::ssize(kept); ++i) {
    const int frame = begin + i / channels;
    if (frame < firstHeard) kept[i] *= static_cast<float>(frame - begin) / (firstHeard - begin);
    // The fade-in covers the quiet lead alone, but this one takes the last frames whatever they
    // hold: a sound that is loud to its very end is faded as well.
    if (frame >= end - fade) kept[i] *= static_cast<float>(end - 1 - frame) / fade;
  }
  samples = std::move(kept);
}

void Sound::Mix(const Sound& other) {
  for (std::size_t i = 0; i < other.samples.size(); ++i) samples[i % samples.size()] += other.samples[i];
}

}  // namespace velmo::bake
