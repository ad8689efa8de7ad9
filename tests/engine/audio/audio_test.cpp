/*
 * Plays a tone through an AudioSource and checks two clocks: the source's own time, which runs
 * with the frames, and the mixer's, which advances by the samples drawn from it. The fixture hands
 * each playback to its own Mixer, so RunSeconds moves the first and Mix the second. The numbers
 * rest on a 440 Hz tone of half a second that peaks near 0.5.
 */
#include <numeric>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/host/time.h"
#include "support/engine_test.h"
#include "support/tone.h"

namespace velmo {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

struct AudioTest : EngineTest {
  static constexpr int kRate = 48000;

  AudioTest() : EngineTest(Store::Own) {
    WriteResource("Tone.ogg", ToneFile());
    source = Build(R"({"AudioSource": {"clip": "Tone"}})").Get<AudioSource>();
    Service<Audio>().output = [this](auto playback) { mixer.Add(playback); };
  }

  std::vector<float> Mix(double seconds) {
    std::vector<float> stereo(2 * static_cast<std::size_t>(seconds * kRate));
    mixer.Mix(stereo);
    return stereo;
  }

  // This draws from the mixer like Mix, so each call also moves the playback on.
  float Peak(double seconds) { return std::ranges::max(Mix(seconds)); }

  Mixer mixer{kRate};
  Handle<AudioSource> source;
};

TEST_F(AudioTest, AClipLastsItsLengthInRealTimeLessEveryPause) {
  Time::SetScale(0);
  source->Play();
  RunSeconds(0.2);
  source->Pause();
  RunSeconds(1);
  source->Play();
  host.Post(PauseEvent{true});
  RunSeconds(1);
  host.Post(PauseEvent{false});
  RunSeconds(0.2);
  // Only 0.2 + 0.2 seconds count: neither kind of pause adds anything, and a time scale of 0 takes
  // nothing away. Another 0.15 go past the clip's half second.
  EXPECT_NEAR(source->PlaybackTime(), 0.4, 0.02);
  RunSeconds(0.15);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, TheSpectrumFindsTheToneEvenWhenMuted) {
  source->mute = true;
  source->Play();
  RunSeconds(0.25);
  std::vector<float> bins(1024);
  source->GetSpectrumData(bins);
  EXPECT_EQ(std::ranges::max_element(bins) - bins.begin(), 41);  // 440 Hz, at 10.77 Hz a bin
  EXPECT_NEAR(std::reduce(bins.begin(), bins.end()), 0.25, 0.05);
  source->Stop();
  // The buffer still holds the tone, so zeros show that it is overwritten and not left alone.
  source->GetSpectrumData(bins);
  EXPECT_THAT(bins, Each(0));
}

TEST_F(AudioTest, TheMixFollowsVolumeMuteAndStopAndKeepsThePitch) {
  source->volume = 0.5f;
  source->Play();
  const std::vector<float> stereo = Mix(0.2);
  EXPECT_NEAR(std::ranges::max(stereo), 0.25, 0.04);
  int rises = 0;
  // Counts how often the left channel climbs past 0.1: 440 Hz * 0.2 s = 88, give or take one at
  // the edges.
  for (std::size_t i = 2; i < stereo.size(); i += 2) rises += stereo[i - 2] < 0.1f && stereo[i] >= 0.1f;
  EXPECT_NEAR(rises, 88, 1);

  source->mute = true;
  RunFrames();
  // Drops the first 10 ms, so a short fade would not count. All mixing in this test adds up to
  // 0.37 s, so the silence below cannot come from the clip's end.
  Mix(0.01);
  EXPECT_EQ(Peak(0.05), 0);
  source->mute = false;
  RunFrames();
  EXPECT_GT(Peak(0.05), 0.2);
  source->Object().SetActive(false);
  Mix(0.01);
  EXPECT_EQ(Peak(0.05), 0);
}

TEST_F(AudioTest, ResamplingAddsNoClicks) {
  source->Play();
  Mix(0.05);
  const std::vector<float> stereo = Mix(0.4);
  // In a pure tone every sample follows from the two before it.
  const float factor = 2 * std::cos(glm::radians(360.0f) * 440 / kRate);
  float worst = 0;
  for (std::size_t i = 4; i < stereo.size(); i += 2) {
    // The tone cancels out here, while a jump between samples remains. The clip's start and end
    // are left out, as 0.05 + 0.4 is short of 0.5.
    worst = std::max(worst, std::abs(stereo[i] - factor * stereo[i - 2] + stereo[i - 4]));
  }
  EXPECT_LT(worst, 0.002);
}

TEST_F(AudioTest, OnlyALoopGoesOnAndItLeavesNoGap) {
  source->Play();
  Mix(0.48);
  EXPECT_GT(Peak(0.01), 0.4);
  Mix(0.03);
  EXPECT_EQ(Peak(0.1), 0);

  source->loop = true;
  source->Play();
  // 3 ms hold more than one period of 2.3 ms, so each piece must contain a crest. 400 of them make
  // 1.2 s and cross the loop's seam twice.
  for (int i = 0; i < 400; ++i) ASSERT_GT(Peak(0.003), 0.35) << i;
  RunSeconds(1.2);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, ABrokenFileIsNamed) {
  WriteResource("Broken.ogg", ToneFile().substr(0, 200));
  EXPECT_FALSE(Resources().Load<AudioClip>("Broken"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken.ogg")));
}

}  // namespace
}  // namespace velmo
