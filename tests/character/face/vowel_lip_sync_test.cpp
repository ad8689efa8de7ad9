#include "character/face/vowel_lip_sync.h"

#include <set>

#include "character/coach_test.h"
#include "character/face/expression_controls.h"
#include "engine/audio/audio_source.h"
#include "engine/resource/resource_store.h"

namespace velmo {
namespace {

// "Great work. Let's slow down and stretch." as the head's own voice says it.
TEST_F(CoachTest, TheMouthShapesTheVowelsOfASpokenLineAndShutsInItsPauses) {
  Dress("Priya_1");
  const VelmoVowelsLipSyncAdvanced& lipSync = *Coach().head->Get<VelmoVowelsLipSyncAdvanced>();
  ExpressionControlMouth& mouth = *Coach().head->Get<ExpressionControlMouth>();
  AudioSource& voice = *Coach().head->Get<AudioSource>();
  voice.clip = Resources().Require<AudioClip>("Sounds/CoachRole2/RelaxStage");
  voice.Play();

  std::set<std::string> vowelsShown;
  int frames = 0;
  int talkingFrames = 0;
  int shutFrames = 0;
  for (; voice.IsPlaying(); ++frames) {
    RunFrames();
    talkingFrames += lipSync.isTalking;
    float widest = 0;
    for (const std::string& vowel : lipSync.propertyNames) {
      const float open = *mouth.Find(vowel);
      widest = std::max(widest, open);
      if (open >= 50) vowelsShown.insert(vowel);
    }
    shutFrames += widest == 0;
  }
  EXPECT_GT(frames, 2 * 60) << "the line lasts some seconds";
  EXPECT_GT(talkingFrames, frames / 2);
  EXPECT_GE(vowelsShown.size(), 3) << "a sentence is more than one vowel";
  EXPECT_GE(shutFrames, 3) << "between the sentences";

  RunSeconds(0.5);
  EXPECT_FALSE(lipSync.isTalking);
  for (const std::string& vowel : lipSync.propertyNames) EXPECT_EQ(*mouth.Find(vowel), 0) << vowel;
}

}  // namespace
}  // namespace velmo
