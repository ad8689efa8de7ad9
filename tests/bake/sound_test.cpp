#include "bake/sound/sound.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "bake/sound/score.h"
#include "bake/sound/speech.h"
#include "engine/base/error.h"

namespace velmo::bake {
namespace {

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

auto IsNote(int key, double begin, double end) {
  return FieldsAre(begin, DoubleNear(end, 0.2), key, testing::_);
}

TEST(Scores, StepsShareTheirBarAndFollowItsChord) {
  const Score score = TwoBars(R"("F#4 . q+2' r", "- *")");

  EXPECT_EQ(score.seconds, 8);
  EXPECT_THAT(score.instruments[0].notes, ElementsAre(IsNote(66, 0, 1), IsNote(43, 2, 3), IsNote(79, 2, 3),
                                                      IsNote(36, 3, 6), IsNote(62, 6, 8), IsNote(65, 6, 8)));
}

TEST(Scores, ASlipOfThePenNamesItsPhrase) {
  for (const char* bars : {R"("H4")", R"("C")", R"("3")", R"("r", "r", "r")"}) {
    EXPECT_THAT([&] { TwoBars(bars); }, ThrowsMessage<Error>(HasSubstr("tune"))) << bars;
  }
}

TEST(Speech, ALineIsHurriedToFitItsTimeButNotToAGabble) {
  const VoiceSet set{.speaker = "slt", .pitch = 180, .liveliness = 20};
  const auto say = [&](float seconds) {
    return Speak({.spoken = "Twenty seven.", .seconds = seconds}, set).Seconds();
  };
  const float atEase = say(9);

  EXPECT_LE(say(0.9f * atEase), 0.9f * atEase);
  EXPECT_THROW(say(0.5f * atEase), Error);
}

TEST(SoundFilters, AHighPassLowersAnOctaveBelowByTwelveDecibelsAndLeavesTheHighsAlone) {
  constexpr int kRate = 16000;
  const auto passed = [](float hertz) {
    Sound sound{kRate, 2};
    for (int i = 0; i < kRate; ++i) {
      const float sample = std::sin(2 * std::numbers::pi_v<float> * hertz * i / kRate);
      sound.samples.insert(sound.samples.end(), {sample, -sample});
    }
    sound.HighPass(400);
    sound.samples.erase(sound.samples.begin(), sound.samples.begin() + kRate);  // the filter settles
    return sound.Peak();
  };
  EXPECT_NEAR(passed(400), std::sqrt(0.5f), 0.01f);
  EXPECT_NEAR(passed(100), 1.0f / 16, 0.005f);
  EXPECT_NEAR(passed(4000), 1, 0.01f);
}

}  // namespace
}  // namespace velmo::bake
