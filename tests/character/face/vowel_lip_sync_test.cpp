#include "character/face/vowel_lip_sync.h"

#include <set>

#include "character/face/expression_controls.h"
#include "character/shipped_coach.h"
#include "engine/audio/audio_source.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resource/resource_store.h"

namespace velmo {
namespace {

using testing::Each;
using testing::Eq;
using testing::Ge;
using testing::Gt;

constexpr std::string_view kVowels[] = {"A_l_op", "I_l_op", "U_l_op", "E_l_op", "O_l_op"};

// One frame of a spoken line: how loud it is, and how the mouth stands.
struct Moment {
  bool playing;
  float loudness;  // root mean square of the samples last played
  float opening;   // the largest vowel value, 0 to 100
  int vowel;       // the largest one's place in kVowels
};

class CoachSpeech : public ShippedCoach {
 protected:
  CoachSpeech() {
    Dress("Anna_1");
    voice = Head().Get<AudioSource>();
    mouth = Head().Get<ExpressionControlMouth>();
  }

  Moment Now() const {
    Moment now{voice->IsPlaying(), 0, 0, 0};
    std::array<float, 256> samples{};
    voice->GetOutputData(samples);
    for (const float sample : samples) now.loudness += sample * sample;
    now.loudness = std::sqrt(now.loudness / samples.size());
    for (int vowel = 0; vowel < std::ssize(kVowels); ++vowel) {
      const float value = *mouth->Find(kVowels[vowel]);
      if (value > now.opening) now = {now.playing, now.loudness, value, vowel};
    }
    return now;
  }

  // The line, and a second of silence after it.
  std::vector<Moment> Speak(const std::string& line) {
    voice->clip = Resources().Require<AudioClip>("Sounds/" + line);
    voice->Play();
    std::vector<Moment> moments;
    for (int frame = 0; frame < (voice->clip->Length() + 1) * 60; ++frame) {
      RunFrames();
      moments.push_back(Now());
    }
    return moments;
  }

  Handle<AudioSource> voice;
  Handle<ExpressionControlMouth> mouth;
};

// Every voice set says this line: "Stand tall and swing your arms."
TEST_F(CoachSpeech, TheMouthOpensAndClosesWithASpokenLineAndRestsAfterIt) {
  for (int set = 1; set <= 4; ++set) {
    RunSeconds(0.5);
    ASSERT_EQ(Now().opening, 0);
    const std::vector<Moment> moments = Speak(fmt::format("CoachRole{}/MarchTip", set));

    // Loud frames are those of the vowels; the others are consonants, breaths and gaps.
    float loudOpening = 0, quietOpening = 0;
    int loud = 0, quiet = 0, openings = 0;
    bool open = false;
    std::set<int> vowels;
    for (const Moment& moment : moments) {
      if (!moment.playing) continue;
      const bool isLoud = moment.loudness > 0.05f;
      (isLoud ? loudOpening : quietOpening) += moment.opening;
      ++(isLoud ? loud : quiet);
      if (moment.opening > 30) vowels.insert(moment.vowel);
      if (!open && moment.opening > 50) ++openings;
      open = moment.opening > 50 || (open && moment.opening >= 10);
    }
    SCOPED_TRACE(fmt::format("voice set {}", set));
    ASSERT_THAT(loud, Gt(20));
    ASSERT_THAT(quiet, Gt(5));
    EXPECT_THAT(openings, Ge(4)) << "the mouth should open for each stressed syllable";
    EXPECT_THAT(vowels.size(), Ge(3u)) << "a sentence is more than one vowel";
    // Soft consonants and breaths open it a little too, so three times as wide, not more.
    EXPECT_GT(loudOpening / loud, 3 * quietOpening / quiet) << "the mouth moves out of step with the voice";

    // After the line: closed within a fifth of a second, and still.
    const auto end = std::ranges::find(moments, false, &Moment::playing);
    ASSERT_GT(std::distance(end, moments.end()), 30);
    std::vector<float> after;
    for (auto moment = end + 12; moment < moments.end(); ++moment) after.push_back(moment->opening);
    EXPECT_THAT(after, Each(Eq(0)));
    const SkinnedMeshRenderer& face = HeadMesh("cf_O_face");
    for (const int shape : {62, 64, 66, 68, 70}) EXPECT_EQ(face.BlendShapeWeight(shape), 0);
  }
}

// The spectrum's bins at each voice's rate must leave room for the narrow first formant of "oo".
TEST_F(CoachSpeech, EverySetShowsTheRoundedMouthOfAnOo) {
  for (int set = 1; set <= 4; ++set) {
    RunSeconds(0.5);
    std::set<int> vowels;
    for (const char* line : {"2", "Gasp1", "ArmCirclesTip2"}) {
      for (const Moment& moment : Speak(fmt::format("CoachRole{}/{}", set, line))) {
        if (moment.opening > 30) vowels.insert(moment.vowel);
      }
    }
    EXPECT_TRUE(vowels.contains(2)) << "voice set " << set;
  }
}

}  // namespace
}  // namespace velmo
