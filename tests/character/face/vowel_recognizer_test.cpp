#include "character/face/vowel_recognizer.h"

#include "engine/audio/audio_clip.h"
#include "engine/resource/resource_store.h"
#include "support/engine_test.h"
#include "support/tone.h"

namespace velmo {
namespace {

using testing::Each;
using testing::Eq;
using testing::Optional;

constexpr int kBins = 1024;
using enum ERecognizerLanguage;

// A spectrum whose first formant is in that bin: a spike there, and a weaker one further up, which makes
// the first a peak.
std::vector<float> FormantIn(int bin, float loudness = 1) {
  std::vector<float> spectrum(kBins);
  spectrum[bin] = loudness;
  spectrum[bin + 20] = loudness / 2;
  return spectrum;
}

TEST(VowelRecognizerTest, AFormantIsAWholeNumberOfHertzABinAndBelongsToTheLastFloorThatItExceeds) {
  const struct {
    int sampleRate;
    int bin;
    char japanese, chinese;
  } cases[] = {
      // 21 Hz a bin, not 21.53
      {44100, 12, 'u', 'u'},  // 252 Hz
      {44100, 14, 'u', 'u'},  // 294 Hz, where 21.53 Hz would make 301, "e"
      {44100, 15, 'e', 'e'},  // 315 Hz
      // 10 Hz a bin, not 10.77
      {22050, 30, 'u', 'u'},  // 300 Hz, where 10.77 Hz would make 323, "e"
      // 25 Hz a bin, so that formants fall on the floors
      {51200, 4, 'i', 'i'},  // 100 Hz
      {51200, 5, 'i', 'v'},
      {51200, 10, 'i', 'v'},  // 250 Hz
      {51200, 11, 'u', 'u'},
      {51200, 12, 'u', 'u'},  // 300 Hz
      {51200, 13, 'e', 'e'},
      {51200, 18, 'e', 'e'},  // 450 Hz
      {51200, 19, 'o', 'o'},
      {51200, 24, 'o', 'o'},  // 600 Hz
      {51200, 25, 'a', 'a'},
  };
  for (const auto& [sampleRate, bin, japanese, chinese] : cases) {
    for (const auto& [language, vowel] : {std::pair(Japanese, japanese), std::pair(Chinese, chinese)}) {
      VowelRecognizer recognizer(language, kBins, 0.01f);
      EXPECT_THAT(recognizer.Recognize(FormantIn(bin), sampleRate), Optional(vowel))
          << sampleRate << " Hz, bin " << bin << ", " << EnumNames(language)[static_cast<int>(language)];
    }
  }
}

TEST(VowelRecognizerTest, WithoutASecondPeakOrInSilenceTheFormantStaysAsItWas) {
  VowelRecognizer recognizer(Japanese, kBins, 0.01f);
  std::vector<float> lone(kBins);
  lone[15] = 1;
  EXPECT_EQ(recognizer.Recognize(lone, 44100), std::nullopt);  // a formant of 0 Hz
  EXPECT_THAT(recognizer.Recognize(FormantIn(15), 44100), Optional('e'));
  lone = std::vector<float>(kBins);
  lone[40] = 1;
  EXPECT_THAT(recognizer.Recognize(lone, 44100), Optional('e'));

  EXPECT_EQ(recognizer.Recognize(FormantIn(40, 0.006f), 44100), std::nullopt);  // 0.009 in all
  EXPECT_THAT(recognizer.Recognize(FormantIn(40, 0.007f), 44100), Optional('a'));
}

TEST(VowelRecognizerTest, TheWindowIsTheNearestPowerOfTwoWithinReason) {
  for (const auto& [asked, window] :
       {std::pair(1000, 1024), {3000, 2048}, {1024, 1024}, {20000, 8192}, {10, 32}})
    EXPECT_EQ(VowelRecognizer(Japanese, asked, 0).WindowSize(), window) << asked;
}

class OfflineRecognition : public EngineTest {
 protected:
  OfflineRecognition() : EngineTest(Store::Own) { WriteResource("Tone.ogg", ToneFile()); }
};

// The tone is 440 Hz at 22,050 Hz: 410 Hz at 10 Hz a bin, an "e" in either language.
TEST_F(OfflineRecognition, EveryStepOfTheClipHasTheVowelOfItsWindow) {
  const std::shared_ptr<AudioClip> tone = Resources().Require<AudioClip>("Tone");
  constexpr int kStep = 512;
  LipSyncOfflineRecognizer recognizer(Chinese, 0.01f, 1000, kStep);
  const std::vector<Vowel> vowels = recognizer.RecognizeAllByAudioClip(*tone);
  const std::size_t samples = tone->Samples().size();
  ASSERT_EQ(vowels.size(), (samples + kStep - 1) / kStep);
  // The first window has the onset in it, and the last ones the fade and what lies past the end.
  const std::vector<Vowel> steady(vowels.begin() + 1, vowels.end() - 4);
  EXPECT_THAT(steady, Each(Optional('e')));
  EXPECT_GE(steady.size(), 15u);

  LipSyncOfflineRecognizer deaf(Chinese, 1e9f, kBins, kStep);
  EXPECT_THAT(deaf.RecognizeAllByAudioClip(*tone), Each(Eq(std::nullopt)));
}

}  // namespace
}  // namespace velmo
