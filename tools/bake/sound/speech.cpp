#include "bake/sound/speech.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/base/error.h"

namespace velmo::bake {
namespace {

constexpr float kLoudness = -19;
// Leaves room for the music and an effect at their full volumes.
constexpr float kCeiling = 0.56f;
constexpr float kHurryStep = 1.06f;
constexpr float kMostHurry = 1.35f;
// Below the first formant of any vowel, but above most of the pitch: a voice over music stays clear, and the
// lip sync finds the vowel in the spectrum's first peak rather than the pitch.
constexpr float kLowestHertz = 250;
// What the encoder may add to the peak of a line. It codes a hissed "s" as noise of the same power, whose
// peaks can stand 5 dB higher than the voice's own.
constexpr float kMostEncodedPeak = 0.75f;

// Played faster by `factor` at the same rate: pitch and formants rise together, as in a smaller person.
void Quicken(Sound& sound, double factor) {
  if (factor == 1) return;
  std::vector<float> played(static_cast<std::size_t>(std::ceil(sound.samples.size() / factor)) + 1);
  SRC_DATA data{.data_in = sound.samples.data(),
                .data_out = played.data(),
                .input_frames = static_cast<long>(sound.samples.size()),
                .output_frames = static_cast<long>(played.size()),
                .src_ratio = 1 / factor};
  if (const int error = src_simple(&data, SRC_SINC_BEST_QUALITY, 1)) Fail("{}", src_strerror(error));
  played.resize(data.output_frames_gen);
  sound.samples = std::move(played);
}

}  // namespace

std::string EncodeSpeech(Sound sound) {
  for (int round = 0;; ++round) {
    std::string encoded = sound.Encode();
    const auto clip = AudioClip::Decode({.path = "speech", .extension = ".ogg", .bytes = encoded});
    float peak = 0;
    for (const float sample : clip->Samples()) peak = std::max(peak, std::abs(sample));
    if (peak <= kMostEncodedPeak || round == 3) return encoded;
    for (float& sample : sound.samples) sample *= 0.98f * kMostEncodedPeak / peak;
  }
}

Sound Speak(const VoiceLine& line, const VoiceSet& set, Speaker& speaker) {
  const double quickening = std::exp2(set.pitch / 12);
  for (float hurry = 1; hurry < kMostHurry; hurry *= kHurryStep) {
    // What the quickening takes off the time, the voice says slower. Each set has a way of saying the line
    // of its own, which its pitch and pace do not change: a hurried line is the same line, quicker.
    Sound sound =
        speaker.Say(line.spoken, {.lengthScale = static_cast<float>(quickening / (set.pace * hurry)),
                                  .seed = set.id,
                                  .tone = set.tone,
                                  .range = set.range});
    Quicken(sound, quickening);
    sound.TrimSilence();
    if (sound.Seconds() > line.seconds) continue;
    sound.HighPass(kLowestHertz);
    sound.SetLoudness(kLoudness);
    sound.Limit(kCeiling);
    return sound;
  }
  Fail("\"{}\" cannot be said in {} s", line.spoken, line.seconds);
}

}  // namespace velmo::bake
