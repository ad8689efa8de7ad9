/*
 * Measures how intelligible a voice set is by letting a speech recogniser listen to it. For each
 * sampled tip the baked clip and a fresh one from the plain speaker are decoded, resampled, padded
 * with silence and recognised, and the words heard are matched with the subtitle. The two averages
 * can then be compared, which separates what the set's own settings cost from what the speaker or
 * the recogniser misses.
 */
#include "heard_voices.h"

#include <pocketsphinx.h>
#include <samplerate.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "bake/sound/speech.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/error.h"
#include "engine/base/file.h"
#include "support/files.h"

namespace velmo::bake {
namespace {

constexpr int kRecogniserRate = 16000;
constexpr float kPadSeconds = 0.2f;  // of silence each side, as a line is heard in a room

// The last entry is the word being built, and a separator opens a new one only if that entry has
// letters, so runs of spaces add nothing. "Don't stop, 20 times" gives "don't", "stop" and
// "times".
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words(1);
  for (const char letter : text) {
    if (std::isalpha(static_cast<unsigned char>(letter)) || letter == '\'') {
      words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

// Debian's American English model, with its dictionary and language model.
class Recogniser {
 public:
  Recogniser() {
    const std::string model = VELMO_RECOGNISER_MODEL;
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), true, "-hmm", (model + "/en-us").c_str(), "-lm",
                                   (model + "/en-us.lm.bin").c_str(), "-dict",
                                   (model + "/cmudict-en-us.dict").c_str(), "-logfn", "/dev/null", nullptr);
    if (!config || !(m_decoder = ps_init(config))) Fail("the speech recogniser finds no model in {}", model);
    // The decoder holds its own reference to the configuration, so this one can be released.
    cmd_ln_free_r(config);
  }
  // A copy would free the same decoder twice.
  Recogniser(const Recogniser&) = delete;
  Recogniser& operator=(const Recogniser&) = delete;
  ~Recogniser() { ps_free(m_decoder); }

  // The whole line as one utterance, so that the recogniser measures its loudness over all of it.
  std::string Hear(const std::vector<float>& samples, int sampleRate) {
    // The division rounds down, so one extra frame leaves room for the remainder;
    // output_frames_gen later tells how many were really written.
    std::vector<float> resampled(samples.size() * kRecogniserRate / sampleRate + 1);
    SRC_DATA data{.data_in = samples.data(),
                  .data_out = resampled.data(),
                  .input_frames = static_cast<long>(samples.size()),
                  .output_frames = static_cast<long>(resampled.size()),
                  .src_ratio = static_cast<double>(kRecogniserRate) / sampleRate};
    if (src_simple(&data, SRC_SINC_BEST_QUALITY, 1) != 0) Fail("cannot resample a line");
    const auto pad = static_cast<std::size_t>(kPadSeconds * kRecogniserRate);
    // The vector starts as zeros, so the 3200 samples on either side stay silent and only the
    // middle is filled.
    std::vector<int16_t> heard(pad + data.output_frames_gen + pad);
    // Resampling can overshoot the range of -1 to 1, and without the clamp such a peak would not
    // fit in 16 bits.
    for (long i = 0; i < data.output_frames_gen; ++i)
      heard[pad + i] = static_cast<int16_t>(std::clamp(resampled[i], -1.0f, 1.0f) * 32767);

    ps_start_utt(m_decoder);
    ps_process_raw(m_decoder, heard.data(), heard.size(), false, true);
    ps_end_utt(m_decoder);
    const char* hypothesis = ps_get_hyp(m_decoder, nullptr);
    // The recogniser returns null when it makes out nothing, which counts as no words.
    return hypothesis ? hypothesis : "";
  }

 private:
  ps_decoder_t* m_decoder = nullptr;
};

std::vector<VoiceLine> SampleOf(const Workbench& bench, const VoiceSet& set, int step) {
  std::vector<VoiceLine> sample;
  int tip = 0;
  for (VoiceLine& line : ReadVoiceLines(bench, set)) {
    // The counter advances only on tips, because the name is tested first. With a step of 3, tips
    // 0, 3 and 6 are taken, whatever lines lie between them. The step must not be 0.
    if (line.name.find("Tip") != std::string::npos && tip++ % step == 0) sample.push_back(line);
  }
  return sample;
}

std::shared_ptr<AudioClip> Decoded(const std::string& path, std::string bytes) {
  return AudioClip::Decode({.path = path, .extension = ".ogg", .bytes = std::move(bytes)});
}

}  // namespace

VoiceRuntime BuildVoiceRuntime() {
  const char* folder = std::getenv("VELMO_VOICES");
  return {.python = ProgramFolder() + "/../voice-runtime/bin/python3",
          .script = SourcePath("tools/bake/sound/speaker.py"),
          .folder = folder ? folder : ""};
}

std::vector<VoiceSet> ShippedVoiceSets() { return ReadVoiceSets(Workbench(SourcePath(""), "")); }

double ShareHeard(const std::string& said, const std::string& heard) {
  std::map<std::string, int> unmatched;
  for (const std::string& word : Words(heard)) ++unmatched[word];
  const std::vector<std::string> words = Words(said);
  // Each match uses up one hearing: "up and up" against "up and down" finds "up" and "and" but no
  // second "up", so 2/3. Order and surplus words heard make no difference.
  const auto found =
      std::ranges::count_if(words, [&](const std::string& word) { return unmatched[word]-- > 0; });
  return words.empty() ? 1 : static_cast<double>(found) / std::ssize(words);
}

Hearing HearVoiceSet(const VoiceSet& set, int step) {
  const Workbench bench(SourcePath(""), "");
  Speaker speaker(BuildVoiceRuntime(), set.speaker);
  Recogniser recogniser;
  const std::string resources = SharedFolder("resources") + "/";

  // Each share weighs as many words as the line has.
  double setHeard = 0, speakerHeard = 0, words = 0;
  for (VoiceLine line : SampleOf(bench, set, step)) {
    const auto weight = static_cast<double>(Words(line.english).size());
    words += weight;
    const std::string path = fmt::format("Sounds/CoachRole{}/{}", set.id, line.name);
    const std::optional<std::string> baked = ReadFile(resources + path + ".ogg");
    // Stops here, since a missing clip scored as unheard would look like a poor voice.
    if (!baked) Fail("{} is not baked", path);
    const auto setClip = Decoded(path, *baked);
    setHeard += weight * ShareHeard(line.english, recogniser.Hear(setClip->Samples(), setClip->SampleRate()));

    line.seconds = 60;  // the speaker's own pace, however long that takes
    // Only the speaker is given, leaving the set's other settings at their defaults. The clip is
    // encoded and decoded like the baked one, so both reach the recogniser by the same route.
    const auto plainClip = Decoded(path, Speak(line, {.speaker = set.speaker}, speaker).Encode());
    speakerHeard +=
        weight * ShareHeard(line.english, recogniser.Hear(plainClip->Samples(), plainClip->SampleRate()));
  }
  // A line of 2 words heard fully and one of 8 heard by half give (2 + 4) / 10 = 0.6, not the 0.75
  // of a plain mean.
  return {setHeard / words, speakerHeard / words};
}

}  // namespace velmo::bake
