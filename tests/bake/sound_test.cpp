/*
 * Checks the sound bake from notation to finished files. Short scores are parsed and their notes
 * compared by key and time, and lines are spoken by a real voice and measured for length, pitch
 * and repeatability. The fixture in the middle runs whole bakes over temporary source and output
 * folders, so that a second bake meets the files of the first. Synthetic sine tones measure the
 * high-pass filter. Expected values are mostly ratios to an untouched recording, so they don't
 * hang on one voice's exact timing.
 */
#include "bake/sound/sound.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>

#include "bake/bakery.h"
#include "bake/sound/score.h"
#include "bake/sound/sound_jobs.h"
#include "bake/sound/speech.h"
#include "engine/base/error.h"
#include "engine/base/file.h"
#include "engine/base/temporary_folder.h"
#include "heard_voices.h"

namespace velmo::bake {
namespace {

using testing::AllOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Two bars of four seconds each.
Score TwoBars(const std::string& bars) {
  return Score::Parse(R"({"tempo": 60, "instruments": [{"name": "piano"}],
      "chords": [{"name": "C", "notes": "C2 E4 G4"}, {"name": "Bb", "notes": "Bb1 D4 F4"}],
      "sections": [{"chords": "C Bb", "play": ["tune"]}],
      "phrases": [{"name": "tune", "instrument": "piano", "bars": [)" +
                      bars + "]}]}");
}

// The start must match exactly, while the end may be off by up to 0.2 seconds. The fourth field is
// left unchecked.
auto IsNote(int key, double begin, double end) {
  return FieldsAre(begin, DoubleNear(end, 0.2), key, testing::_);
}

TEST(Scores, StepsShareTheirBarAndFollowItsChord) {
  const Score score = TwoBars(R"("F#4 . q+2' r", "- *")");

  EXPECT_EQ(score.seconds, 8);
  // Four steps share the first bar, one second each; two share the second, two seconds each. Over
  // C, q gives 43, seven semitones above C2 (36), and 2' gives 79, an octave above G4 (67). The r
  // begun at 3 is held by the dash until 6, across the bar line, and keeps its C. The star then
  // plays the upper notes of Bb, D4 (62) and F4 (65).
  EXPECT_THAT(score.instruments[0].notes, ElementsAre(IsNote(66, 0, 1), IsNote(43, 2, 3), IsNote(79, 2, 3),
                                                      IsNote(36, 3, 6), IsNote(62, 6, 8), IsNote(65, 6, 8)));
}

TEST(Scores, ASlipOfThePenNamesItsPhrase) {
  // In turn: a letter that is no note, a note without its octave, a chord note beyond the three
  // there are, and three bars over a section of two chords.
  for (const char* bars : {R"("H4")", R"("C")", R"("3")", R"("r", "r", "r")"}) {
    EXPECT_THAT([&] { TwoBars(bars); }, ThrowsMessage<Error>(HasSubstr("tune"))) << bars;
  }
}

constexpr char kMan[] = "en_US-john-medium";

TEST(Speech, ALineIsHurriedToFitItsTimeButNotToAGabble) {
  Speaker speaker(BuildVoiceRuntime(), kMan);
  const auto say = [&](float seconds) {
    return Speak({.spoken = "Twenty seven.", .seconds = seconds}, {.speaker = kMan}, speaker).Seconds();
  };
  // Nine seconds leave the line its natural length, and the limits below are shares of that
  // length. A tenth less can be made up by hurrying; half cannot, and throws instead of returning
  // an overlong line.
  const float atEase = say(9);

  EXPECT_LE(say(0.9f * atEase), 0.9f * atEase);
  EXPECT_THROW(say(0.5f * atEase), Error);
}

// A lower voice is a slower recording, made up for by a quicker speaker: the set keeps its pace and its rate.
TEST(Speech, PitchLeavesThePaceAndTheVoicesOwnRate) {
  Speaker speaker(BuildVoiceRuntime(), kMan);
  const VoiceLine line{.spoken = "Keep your back straight and breathe out as you push.", .seconds = 9};
  const Sound own = Speak(line, {.speaker = kMan}, speaker);
  const Sound lower = Speak(line, {.speaker = kMan, .pitch = -2}, speaker);
  const Sound slower = Speak(line, {.speaker = kMan, .pace = 0.8f}, speaker);

  EXPECT_EQ(own.sampleRate, 22050);
  EXPECT_EQ(lower.sampleRate, own.sampleRate);
  EXPECT_NEAR(lower.Seconds(), own.Seconds(), 0.1 * own.Seconds());
  // A pace of 0.8 stretches the line to 1 / 0.8 = 1.25 times its length.
  EXPECT_NEAR(slower.Seconds(), own.Seconds() / 0.8, 0.1 * own.Seconds());
}

// The pitch of each stretch of 25 ms, in semitones, at the first lag where its samples repeat almost as well
// as they ever do; none where they repeat poorly, as in a consonant.
std::vector<std::optional<double>> PitchTrack(const Sound& sound) {
  // At 22050 Hz a frame is 551 samples, and the lags run from 55 to 315, which covers voices from
  // about 400 Hz down to 70 Hz. Samples are read as one channel.
  const int frame = sound.sampleRate / 40, shortest = sound.sampleRate / 400, longest = sound.sampleRate / 70;
  const float* x = sound.samples.data();
  std::vector<std::optional<double>> track;
  // Frames overlap by half. The bound leaves room for the longest lag, so that x[i + lag] stays
  // inside the recording.
  for (int start = 0; start + frame + longest < sound.Frames(); start += frame / 2) {
    std::vector<double> likeness;
    for (int lag = shortest; lag <= longest; ++lag) {
      double product = 0, own = 0, shifted = 0;
      for (int i = start; i < start + frame; ++i) {
        product += x[i] * x[i + lag];
        own += x[i] * x[i];
        shifted += x[i + lag] * x[i + lag];
      }
      // The small term keeps silence from dividing by zero: its likeness is 0, which counts as no
      // pitch.
      likeness.push_back(product / std::sqrt(own * shifted + 1e-12));
    }
    const double best = std::ranges::max(likeness);
    // Two or three periods repeat almost as well as one, so taking the very best lag could land an
    // octave too low. If best is negative nothing may be found, but then the lag goes unused
    // below.
    const auto lag = shortest + (std::ranges::find_if(likeness, [&](double l) { return l >= 0.95 * best; }) -
                                 likeness.begin());
    track.push_back(best < 0.7 ? std::nullopt
                               : std::optional(12 * std::log2(static_cast<double>(sound.sampleRate) / lag)));
  }
  return track;
}

// Takes a copy because nth_element reorders it. The list must not be empty; of an even count the
// upper middle value is taken, so 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

// A tone moves the pitch of every moment by as much as it says, a range narrows its rise and fall about its
// middle, and neither moves the line in time.
TEST(Speech, ToneAndRangeMoveThePitchAlone) {
  Speaker speaker(BuildVoiceRuntime(), kMan);
  const std::string line = "Lift your knees high, and land softly! Well done.";
  const Sound own = speaker.Say(line, {});
  const Sound lower = speaker.Say(line, {.tone = -3}), narrower = speaker.Say(line, {.range = 0.5f});
  // Equal lengths make index i the same moment in each track, which the comparisons below rely on.
  ASSERT_EQ(lower.samples.size(), own.samples.size());
  ASSERT_EQ(narrower.samples.size(), own.samples.size());

  const auto ownPitch = PitchTrack(own), lowerPitch = PitchTrack(lower), narrowerPitch = PitchTrack(narrower);
  std::vector<double> lowered, ownBoth, narrowed;
  for (std::size_t i = 0; i < ownPitch.size(); ++i) {
    if (ownPitch[i] && lowerPitch[i]) lowered.push_back(*lowerPitch[i] - *ownPitch[i]);
    if (ownPitch[i] && narrowerPitch[i])
      ownBoth.push_back(*ownPitch[i]), narrowed.push_back(*narrowerPitch[i]);
  }
  ASSERT_GT(lowered.size(), 30u);
  ASSERT_GT(narrowed.size(), 30u);
  EXPECT_NEAR(Median(lowered), -3, 0.3);
  const double middle = Median(ownBoth);
  // The median distance from the middle of the untouched line, which a few misread frames barely
  // move. Both lists hold the same moments, so their ratio shows the range alone.
  const auto spread = [&](std::vector<double> track) {
    for (double& pitch : track) pitch = std::abs(pitch - middle);
    return Median(track);
  };
  EXPECT_NEAR(spread(narrowed) / spread(ownBoth), 0.5, 0.2);
}

// Each line's noise is its own: a line sounds the same in every bake, whatever was said before it. Another
// seed says it another way.
TEST(Speech, ALineSoundsTheSameWhateverWasSaidBeforeIt) {
  Speaker first(BuildVoiceRuntime(), kMan), second(BuildVoiceRuntime(), kMan);
  const std::vector<float> alone = first.Say("Three more.", {.seed = 3}).samples;
  // Gives the second speaker a different past from the first, so that noise carried over from line
  // to line would show.
  second.Say("Keep your back straight.", {.seed = 3});

  EXPECT_EQ(second.Say("Three more.", {.seed = 3}).samples, alone);
  EXPECT_EQ(first.Say("Three more.", {.seed = 3}).samples, alone);
  EXPECT_NE(first.Say("Three more.", {.seed = 4}).samples, alone);
}

// A small checkout of two voice sets, baked again as its sets and its script change.
class VoiceJobs : public testing::Test {
 protected:
  void WriteSet(int id, float pitch) {
    ReplaceFile(source / VoiceSetPath(id),
                fmt::format(R"({{"speaker": "{}", "pitch": {}, "pace": 1}})", kMan, pitch));
  }
  void WriteScript(const std::string& lines) {
    ReplaceFile(source / "content/voices/script.json", R"([{"seconds": 3, "lines": [)" + lines + "]}]");
  }
  void Bake() {
    // Jobs and workbench are made anew for each bake, so only the files in the two folders carry
    // over. A failed assertion here leaves Bake() but not the test that called it.
    Jobs jobs;
    AddSoundJobs(jobs, Workbench(source.Path(), output.Path()), BuildVoiceRuntime());
    ASSERT_TRUE(
        bake::Bake(jobs, {.sourceFolder = source.Path(), .outputFolder = output.Path(), .threads = 2}));
  }
  std::string Baked(int set, const std::string& line) const {
    // A missing file reads as empty, so tests check for that before they compare.
    return ReadFile(output / fmt::format("resources/Sounds/CoachRole{}/{}.ogg", set, line)).value_or("");
  }
  std::filesystem::file_time_type Written(int set, const std::string& line) const {
    return std::filesystem::last_write_time(output /
                                            fmt::format("resources/Sounds/CoachRole{}/{}.ogg", set, line));
  }

  TemporaryFolder source, output;
  static constexpr char kThreeMore[] =
      R"({"name": "ThreeMore", "english": "Three more.", "chinese": "再来三个"})";
};

TEST_F(VoiceJobs, ASetThatChangesIsBakedAgainAlone) {
  WriteSet(1, 0);
  WriteSet(2, 0);
  WriteScript(kThreeMore);
  Bake();
  const std::string first = Baked(1, "ThreeMore"), second = Baked(2, "ThreeMore");
  const auto firstWritten = Written(1, "ThreeMore");
  ASSERT_FALSE(first.empty());

  WriteSet(2, -1);
  Bake();
  EXPECT_EQ(Written(1, "ThreeMore"), firstWritten) << "set 1 was baked again";
  EXPECT_EQ(Baked(1, "ThreeMore"), first);
  EXPECT_NE(Baked(2, "ThreeMore"), second);
}

TEST_F(VoiceJobs, ANewLineLeavesTheOthersAsTheyWere) {
  WriteSet(1, 0);
  WriteScript(kThreeMore);
  Bake();
  const std::string before = Baked(1, "ThreeMore");

  // The new line goes in front, so ThreeMore changes its place in the script and must still come
  // out byte for byte the same.
  WriteScript(
      std::string(R"({"name": "Breathe", "english": "Breathe in, and out.", "chinese": "吸气，呼气"}, )") +
      kThreeMore);
  Bake();
  EXPECT_FALSE(Baked(1, "Breathe").empty());
  EXPECT_EQ(Baked(1, "ThreeMore"), before);
}

TEST(Speech, AVoiceThatCannotBeHadIsNamed) {
  const TemporaryFolder voices;
  VoiceRuntime runtime = BuildVoiceRuntime();
  runtime.folder = voices.Path();
  // A missing voice comes to light only when a line is said, so construction must succeed here; a
  // missing interpreter already fails the constructor below.
  Speaker speaker(runtime, "en_US-nobody-medium");
  EXPECT_THAT([&] { speaker.Say("Hello.", {}); },
              ThrowsMessage<Error>(AllOf(HasSubstr("en_US-nobody-medium"), HasSubstr(voices.Path()))));

  runtime.python = voices / "python3";
  EXPECT_THAT([&] { Speaker(runtime, kMan); }, ThrowsMessage<Error>(HasSubstr("./run")));
}

TEST(SoundFilters, AHighPassLowersAnOctaveBelowByTwelveDecibelsAndLeavesTheHighsAlone) {
  constexpr int kRate = 16000;
  const auto passed = [](float hertz) {
    Sound sound{kRate, 2};
    for (int i = 0; i < kRate; ++i) {
      const float sample = std::sin(2 * std::numbers::pi_v<float> * hertz * i / kRate);
      // The channels are interleaved and opposite in sign, so a filter that mixed them would
      // disturb the measured level.
      sound.samples.insert(sound.samples.end(), {sample, -sample});
    }
    sound.HighPass(400);
    sound.samples.erase(sound.samples.begin(), sound.samples.begin() + kRate);  // the filter settles
    return sound.Peak();
  };
  // At the cutoff the gain is the square root of a half. Two octaves below, at 100 Hz, twice
  // twelve decibels make 1/16.
  EXPECT_NEAR(passed(400), std::sqrt(0.5f), 0.01f);
  EXPECT_NEAR(passed(100), 1.0f / 16, 0.005f);
  EXPECT_NEAR(passed(4000), 1, 0.01f);
}

}  // namespace
}  // namespace velmo::bake
