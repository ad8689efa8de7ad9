#include "character/face/vowel_lip_sync.h"

#include <set>

#include "character/component_types.h"
#include "character/face/expression_controls.h"
#include "character/face/live2d_helper.h"
#include "character/face/live2d_model.h"
#include "character/face/sequence_frame_face.h"
#include "character/shipped_coach.h"
#include "engine/audio/audio_source.h"
#include "engine/base/file.h"
#include "engine/host/time.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resource/resource_store.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "support/files.h"
#include "support/tone.h"

namespace velmo {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::Ge;
using testing::Gt;
using testing::Pair;

constexpr std::string_view kVowels[] = {"A_l_op", "I_l_op", "U_l_op", "E_l_op", "O_l_op"};

// One frame of a spoken line: how loud it is, and how the mouth stands.
struct Moment {
  bool playing;
  float loudness;  // root mean square of the samples last played
  float opening;   // the largest vowel value, 0 to 100
  int vowel;       // the largest one's place in kVowels
};

// Every voice set of the checkout: content/voices/sets holds one file a set, named after its id.
std::vector<int> VoiceSets() {
  std::vector<int> sets;
  for (const std::string& file : ListFiles(SourcePath("content/voices/sets")))
    sets.push_back(std::stoi(file));
  return sets;
}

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
  for (const int set : VoiceSets()) {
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
  for (const int set : VoiceSets()) {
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

class TalkListener : public Component {
 public:
  std::vector<std::pair<bool, std::string>> statuses;  // talking, and of which clip

 private:
  void OnMessage(std::string_view name, const std::any& argument) override {
    if (name != "_OnTalkStatusChanged") return;
    const auto& status = std::any_cast<const ExpressionStatus&>(argument);
    statuses.emplace_back(status.isTalking, status.clipName);
  }
};

// A face that says the tone, whose 440 Hz make an "e" in either language: 410 Hz at 10 Hz a bin.
class ToneLipSync : public EngineTest {
 protected:
  enum Shape { kRest, kA, kI, kU, kE, kO };

  ToneLipSync() : EngineTest(Store::Own) {
    AddCharacterComponents(Service<ComponentTypes>());
    Service<ComponentTypes>().Add<Live2DModel, Live2DModelHolder>();
    WriteResource("Tone.ogg", ToneFile());
    SceneObject& face = Build(R"({"name": "Face", "AudioSource": {"clip": "Tone"}, "SkinnedMeshRenderer": {},
        "children": [{"name": "Listener"}]})");
    mesh = face.Get<SkinnedMeshRenderer>();
    const std::shared_ptr<Mesh> shapes = Mesh::Quad();
    shapes->blendShapes = {{"Rest"}, {"A"}, {"I"}, {"U"}, {"E"}, {"O"}};
    mesh->mesh = shapes;
    voice = face.Get<AudioSource>();
    listener = face.Require("Listener").Add<TalkListener>();
    lipSync = face.Add<VelmoVowelsLipSyncAdvanced>();
    lipSync->audioSource = voice;
    lipSync->targetType = ETargetType::BlendShape;
    lipSync->targetBlendShapeObject = mesh;
    lipSync->broadcast = true;
    lipSync->broadcastReceivers = {listener->Object()};
    lipSync->propertyNames = {"A", "I", "U", "E", "O"};
  }

  float Weight(int shape) const { return mesh->BlendShapeWeight(shape); }

  Handle<SkinnedMeshRenderer> mesh;
  Handle<AudioSource> voice;
  Handle<TalkListener> listener;
  Handle<VelmoVowelsLipSyncAdvanced> lipSync;
};

TEST_F(ToneLipSync, TheTalkStatusFollowsTheSourceAFrameLate) {
  RunFrames();
  lipSync->Play();
  RunFrames();
  EXPECT_TRUE(lipSync->isTalking);
  EXPECT_TRUE(listener->statuses.empty());
  RunFrames();
  EXPECT_THAT(listener->statuses, ElementsAre(Pair(true, "Tone")));
  lipSync->Stop();
  RunFrames();
  EXPECT_FALSE(lipSync->isTalking);
  EXPECT_EQ(listener->statuses.size(), 1u);
  RunFrames();
  EXPECT_THAT(listener->statuses, ElementsAre(Pair(true, "Tone"), Pair(false, "Tone")));
}

// What the voice's spectrum says changes with the noise of its coding, so each frame's vowel is asked of a
// recogniser of the same kind. A vowel heard for eight frames has opened its shape fully, and shut the rest.
TEST_F(ToneLipSync, EachKindOfTargetTakesTheVowelInItsOwnWay) {
  using enum ETargetType;
  SceneObject& model = SceneObject::Create("Model");
  const Handle<Live2DModel> live2D = model.Add<Live2DModel>();
  lipSync->Object().Add<Live2DModelHolder>().model = model;
  auto& bridge = lipSync->Object().Add<LipSyncLive2DHelper>();
  bridge.componentTypeName = "Live2DModelHolder";
  bridge.live2DModelFieldName = "model";
  auto& frames = SceneObject::Create("Flat face").Add<VelmoSequenceFrameControlHelper>();
  constexpr int kSettled = 8;  // frames, at 8 a second

  // The slot of the vowel, or none, and for how many frames it has been heard.
  using Check = std::function<void(std::optional<std::size_t> slot, int frames)>;
  const struct {
    const char* what;
    std::function<void()> setUp;
    Check check;
  } cases[] = {
      {"blend shapes", [] {},
       [&](std::optional<std::size_t> slot, int heard) {
         if (!slot || heard < kSettled) return;
         for (std::size_t vowel = 0; vowel < 5; ++vowel)
           EXPECT_EQ(Weight(kA + vowel), vowel == *slot ? 100 : 0);
         EXPECT_EQ(Weight(kRest), 0);
       }},
      {"blend shapes, in Chinese, from 10 to 60",
       [&] {
         lipSync->recognizerLanguage = ERecognizerLanguage::Chinese;
         lipSync->propertyNames = {"A", "E", "I", "O", "U", "V"};  // there is no "V"
         lipSync->propertyMinValue = 10;
         lipSync->propertyMaxValue = 60;
       },
       [&](std::optional<std::size_t> slot, int heard) {
         if (!slot || heard < kSettled || *slot == 5) return;
         const int shapes[] = {kA, kE, kI, kO, kU};
         for (std::size_t vowel = 0; vowel < 5; ++vowel)
           EXPECT_EQ(Weight(shapes[vowel]), vowel == *slot ? 60 : 10);
       }},
      {"Live2D",
       [&] {
         lipSync->recognizerLanguage = ERecognizerLanguage::Japanese;
         lipSync->targetType = Live2D;
         lipSync->targetLive2DHelper = bridge;
         lipSync->paramXName = "MouthForm";
         lipSync->paramYName = "MouthOpen";
         lipSync->paramMaxValues = {{1, 0.5f}, {2, 1}, {3, 1.5f}, {4, 2}, {5, 2.5f}};
       },
       [&](std::optional<std::size_t> slot, int heard) {
         if (!slot || heard < kSettled) return;
         EXPECT_THAT(live2D->parameters,
                     ElementsAre(Pair("MouthForm", *slot + 1.0f), Pair("MouthOpen", (*slot + 1.0f) / 2)));
       }},
      {"mouth frames",
       [&] {
         lipSync->targetType = SequenceFrame;
         lipSync->targetEmotionControlHelper = frames;
         lipSync->paramIndexValues = {10, 11, 12, 13, 14};
         lipSync->paramIndexImage = 2;
       },
       [&](std::optional<std::size_t> slot, int) {
         EXPECT_TRUE(frames.isLipSyncOverWriteMouth);
         EXPECT_EQ(frames.Index_Mouth, slot ? 10 + *slot : 1);
         EXPECT_EQ(frames.AtlasIndex_Mouth, 2);
       }},
      {"a set of blend shapes",
       [&] {
         lipSync->targetType = MultiBlendShape;
         lipSync->propertyMinValue = 0;
         lipSync->propertyMaxValue = 100;
         lipSync->propertySetNames = {"A", "O"};
         lipSync->propertyMultiValues = {{100, 0}, {10, 20}, {20, 40}, {30, 60}, {40, 80}};
       },
       [&](std::optional<std::size_t> slot, int heard) {
         if (!slot || heard < kSettled) return;
         EXPECT_NEAR(Weight(kA), lipSync->propertyMultiValues[*slot][0], 1e-4);
         EXPECT_NEAR(Weight(kO), lipSync->propertyMultiValues[*slot][1], 1e-4);
       }},
  };
  for (const auto& [what, setUp, check] : cases) {
    SCOPED_TRACE(what);
    setUp();
    lipSync->InitializeRecognizer();
    LipSyncRuntimeRecognizer reference(lipSync->recognizerLanguage, lipSync->windowSize, 0.01f);
    lipSync->Play();
    int heard = 0, settled = 0;
    Vowel last;
    while (voice->IsPlaying()) {
      RunFrames();
      const Vowel vowel = reference.RecognizeByAudioSource(*voice);
      heard = vowel == last ? heard + 1 : 1;
      last = vowel;
      if (!voice->IsPlaying()) break;
      std::optional<std::size_t> slot;
      if (vowel) slot = lipSync->CurrentVowels().find(*vowel);
      check(slot, heard);
      settled += vowel && heard >= kSettled;
    }
    EXPECT_GT(settled, 0) << "no vowel was heard for long";
    RunSeconds(0.3);
    for (int shape = 0; shape < 6; ++shape) mesh->SetBlendShapeWeight(shape, 0);
  }
  EXPECT_FALSE(frames.isLipSyncOverWriteMouth);
  TakeErrors();  // the flat face has no pictures to show
}

TEST_F(ToneLipSync, TheMouthClosesInAnEighthOfASecondAndStandsStillWhileTheGameIsPaused) {
  const auto opening = [&] { return std::max({Weight(kA), Weight(kI), Weight(kU), Weight(kE), Weight(kO)}); };
  lipSync->Play();
  RunSeconds(0.3);
  ASSERT_EQ(opening(), 100);
  const std::vector<float> before = {Weight(kA), Weight(kI), Weight(kU), Weight(kE), Weight(kO)};
  Time::SetScale(0);
  RunFrames(3);
  EXPECT_EQ(std::vector({Weight(kA), Weight(kI), Weight(kU), Weight(kE), Weight(kO)}), before);
  Time::SetScale(1);
  lipSync->Stop();
  RunFrames(7);
  EXPECT_GT(opening(), 0);
  RunFrames();
  EXPECT_EQ(opening(), 0);
}

// Three stretches: up to 0.1 s on the first mesh, up to 0.2 s on the second, then on the first again.
TEST_F(ToneLipSync, TheSwitcherHandsTheLipSyncToTheMeshOfEachStretchAndNeverBackToTheFirst) {
  const Handle<SkinnedMeshRenderer> other = SceneObject::Create("Other").Add<SkinnedMeshRenderer>();
  auto& switcher = lipSync->Object().Add<LipSyncSwitcher>();
  switcher.audioSource = voice;
  switcher.lipSync = lipSync;
  switcher.targets = {mesh, other};
  switcher.keyTimePoints = {0.1f, 0.2f, 10};
  switcher.targetIndexs = {0, 1, 0};
  voice->loop = true;
  lipSync->Play();
  std::vector<std::pair<float, bool>> handed;  // when, and whether to the second mesh
  for (int frame = 0; frame < 45; ++frame) {
    RunFrames();
    const bool second = lipSync->targetBlendShapeObject == other;
    if (handed.empty() || handed.back().second != second) handed.emplace_back(voice->PlaybackTime(), second);
  }
  ASSERT_THAT(handed, testing::SizeIs(5));
  EXPECT_FALSE(handed[0].second);
  EXPECT_NEAR(handed[1].first, 0.1f, 0.02f);
  EXPECT_NEAR(handed[2].first, 0.2f, 0.02f);
  EXPECT_LT(handed[3].first, 0.1f);  // the clip began again, and the second stretch with it
  EXPECT_TRUE(handed[3].second);
  EXPECT_NEAR(handed[4].first, 0.2f, 0.02f);
  EXPECT_FALSE(handed[4].second);
}

}  // namespace
}  // namespace velmo
