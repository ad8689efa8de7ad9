#include "bake/sound/speech.h"

#include <flite/flite.h>

#include <cmath>
#include <map>
#include <memory>

#include "engine/base/error.h"

// Flite's voice libraries come without headers.
extern "C" cst_voice* register_cmu_us_slt(const char* folder);
extern "C" cst_voice* register_cmu_us_rms(const char* folder);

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

cst_voice* Speaker(const std::string& name) {
  static const std::map<std::string, cst_voice*> speakers = {{"slt", register_cmu_us_slt(nullptr)},
                                                             {"rms", register_cmu_us_rms(nullptr)}};
  const auto found = speakers.find(name);
  if (found == speakers.end()) Fail("there is no speaker \"{}\"", name);
  return found->second;
}

// A larger throat is the same recording played slower, so pitch and pace are asked for that much higher.
Sound Synthesise(const std::string& text, const VoiceSet& set, float hurry) {
  const std::unique_ptr<cst_utterance, void (*)(cst_utterance*)> utterance(new_utterance(), delete_utterance);
  utt_set_input_text(utterance.get(), text.c_str());
  utt_init(utterance.get(), Speaker(set.speaker));
  if (set.pitch > 0) {
    feat_set_float(utterance->features, "int_f0_target_mean", set.pitch * set.size);
    feat_set_float(utterance->features, "int_f0_target_stddev", set.liveliness * set.size);
  }
  feat_set_float(utterance->features, "duration_stretch", 1 / (set.pace * hurry * set.size));
  if (!utt_synth(utterance.get())) Fail("cannot say \"{}\"", text);

  const cst_wave& wave = *utt_wave(utterance.get());
  Sound sound{static_cast<int>(std::lround(wave.sample_rate / set.size))};
  for (int i = 1; i < wave.num_samples; ++i) {
    sound.samples.push_back((wave.samples[i] - set.brightness * wave.samples[i - 1]) / 32768);
  }
  return sound;
}

}  // namespace

Sound Speak(const VoiceLine& line, const VoiceSet& set) {
  for (float hurry = 1; hurry < kMostHurry; hurry *= kHurryStep) {
    Sound sound = Synthesise(line.spoken, set, hurry);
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
