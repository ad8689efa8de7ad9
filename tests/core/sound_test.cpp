#include "core/component_types.h"
#include "core/debuger.h"
#include "core/notification.h"
#include "core/player_utility.h"
#include "core/sound/sounds.h"
#include "core/sound/sounds_manager.h"
#include "core/text/subtitle_label_manager.h"
#include "engine/audio/audio.h"
#include "engine/host/time.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"
#include "support/tone.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct SoundTest : EngineTest {
  SoundTest() : EngineTest(Store::Own) {
    for (const std::string name : {"Bgm", "Click", "CoachRole2/A", "CoachRole2/B", "CoachRole2/C"}) {
      WriteResource("Sounds/" + name + ".ogg", ToneFile());
    }
    AddCoreComponents(Service<ComponentTypes>());
    Service<Audio>().output = [this](auto playback) { started.push_back(playback); };
    Service<SubtitleSource>().find = [this](int voiceSet, const std::string& clip, bool english) {
      // The lookup returns a pointer, so the text lives in the fixture. The next lookup overwrites
      // it.
      row = clip + (english ? "\\nen" : "\\nzh");
      return voiceSet == 2 ? &row : nullptr;
    };
  }

  void Start() {
    manager = Build(ReadFile(SourcePath("content/templates/Scene/Sound.json")).value()).Get<SoundsManager>();
    subtitle = Build(R"({"SubtitleLabelManager": {}, "children": [{"name": "SubtitleLabel", "Label": {}}]})")
                   .GetBelow<Label>(Inactive::Include);
    RunFrames();
  }

  std::string Names() const {
    std::string names;
    for (const auto& playback : started) names += playback->clip->Name();
    return names;
  }

  // A label that is switched off counts as an empty subtitle, whatever text it still holds.
  std::string Subtitle() const { return subtitle->IsLive() ? subtitle->Text() : ""; }
  std::size_t HolderCount() const { return manager->Object().GetAllBelow<AudioSourceHolder>().size(); }

  std::string row;
  std::vector<std::shared_ptr<const Playback>> started;
  Handle<SoundsManager> manager;
  Handle<Label> subtitle;
};

// Stored volumes count in thirds and music is scaled by 0.2, so level 1 gives 0.2 / 3. Effects are
// scaled by 0.4, so a volume of 0.5 gives 0.2. Asking for the music that is already playing, or
// for a missing clip, starts nothing.
TEST_F(SoundTest, ChannelsPlayAtTheStoredLevelsAndFollowTheSettings) {
  PlayerUtility::SetInt("MusicVolume", 1);
  PlayerUtility::SetInt("CvMute", 1);
  Start();
  PlayMusic("Bgm");
  PlayMusic("Bgm");
  PlayMusic("Missing");
  PlaySound("Click");
  PlayCv("CoachRole2/A");
  ASSERT_EQ(Names(), "BgmClickA");
  EXPECT_FLOAT_EQ(started[0]->gain, 0.2f / 3);
  EXPECT_TRUE(started[0]->loop);
  EXPECT_FLOAT_EQ(started[1]->gain, 0.4f);
  EXPECT_EQ(started[2]->gain, 0);

  Notification::Push(SoundsEvent::MuteMusic, true);
  Notification::Push(SoundsEvent::SetSoundVolume, 0.5f);
  Notification::Push(SoundsEvent::MuteCv, false);
  RunFrames();
  EXPECT_EQ(started[0]->gain, 0);
  EXPECT_FLOAT_EQ(started[1]->gain, 0.2f);
  EXPECT_EQ(started[2]->gain, 1);
  // Muting by notification changes the running sound but is not stored.
  EXPECT_FALSE(PlayerUtility::HasKey("MusicMute"));
}

// The pairs are music and sound mute: music goes first, then both, then neither.
TEST_F(SoundTest, TheToggleCyclesThroughThreeStoredStates) {
  Start();
  for (const auto& expected : {std::pair(1, 0), std::pair(1, 1), std::pair(0, 0)}) {
    manager->ChangeSoundToggle();
    EXPECT_EQ(std::pair(PlayerUtility::GetInt("MusicMute"), PlayerUtility::GetInt("SoundMute")), expected);
    EXPECT_EQ(manager->musicSource->mute, expected.first == 1);
  }
}

// The missing line is passed over without holding up the queue, so B follows A after about half a
// second. The direct line stops B and also discards C, which is why the names end at "ABA".
TEST_F(SoundTest, QueuedLinesWaitTheirTurnUntilALineCutsIn) {
  Start();
  for (const char* line : {"CoachRole2/A", "CoachRole2/Missing", "CoachRole2/B", "CoachRole2/C"})
    PlayCvQueue(line);
  RunSeconds(0.45);
  EXPECT_EQ(Names(), "A");
  RunSeconds(0.15);
  EXPECT_EQ(Names(), "AB");
  PlayCv("CoachRole2/A");
  EXPECT_EQ(started[1]->state, Playback::State::Stopped);
  RunSeconds(2);
  EXPECT_EQ(Names(), "ABA");
}

// Lines play on the adopted source while it exists. Once the head is destroyed the next line must
// still sound, at the same stored level of 2 / 3.
TEST_F(SoundTest, TheVoiceComesFromTheHeadAndOutlivesIt) {
  PlayerUtility::SetInt("CvVolume", 2);
  Start();
  auto& head = SceneObject::Create("Head").Add<AudioSource>();
  manager->AdoptVoiceSource(head);
  PlayCv("CoachRole2/A");
  EXPECT_TRUE(head.IsPlaying());
  head.Object().Destroy();
  RunFrames();
  PlayCv("CoachRole2/B");
  ASSERT_EQ(Names(), "AB");
  for (const auto& playback : started) EXPECT_FLOAT_EQ(playback->gain, 2.0f / 3);
}

// Two sounds at once make two holders, and the next pair reuses them after both have ended.
// Stopping "Click" frees its holder for the following one, so the count stays at 2. Three clicks
// at the same time then need a third.
TEST_F(SoundTest, EffectSourcesAreReusedOnceEndedOrStopped) {
  Start();
  PlaySound("Click");
  PlaySound("CoachRole2/A");
  RunSeconds(1.1);
  PlaySound("Click");
  PlaySound("Bgm");
  Notification::Push(SoundsEvent::StopSound, "Click");
  EXPECT_EQ(started[2]->state, Playback::State::Stopped);
  EXPECT_EQ(started[3]->state, Playback::State::Playing);
  PlaySound("Click");
  EXPECT_EQ(HolderCount(), 2u);

  Notification::Push(SoundsEvent::StopAllSounds);
  RunSeconds(1.1);
  for (int i = 0; i < 3; ++i) PlaySound("Click");
  EXPECT_EQ(HolderCount(), 3u);
}

// The tone lasts about half a second, so with the extra second the subtitle still stands at 1.4. A
// line without a clip has no length to go by and keeps its subtitle for about three seconds.
TEST_F(SoundTest, ASubtitleStaysASecondLongerThanItsLineEvenInAPause) {
  Start();
  PlayCv("CoachRole2/A");
  EXPECT_EQ(Subtitle(), "");

  PlayerUtility::SetInt("Subtitle", 1);
  Time::SetScale(0);
  PlayCv("CoachRole2/A");
  RunSeconds(1.4);
  EXPECT_EQ(Subtitle(), "A\nzh");
  PlayerUtility::SetInt("Language", 1);
  PlayCv("CoachRole2/Missing");
  RunSeconds(2.9);
  EXPECT_EQ(Subtitle(), "Missing\nen");
  RunSeconds(0.2);
  EXPECT_EQ(Subtitle(), "");
}

TEST_F(SoundTest, ALineWithoutARowLeavesTheSubtitleAlone) {
  PlayerUtility::SetInt("Subtitle", 1);
  // Debuger drops entries while it is switched off, and the report about the missing row is read
  // below.
  Debuger::IsShowLog() = true;
  Start();
  // The second path has no clip part and the third no plain number, so both are passed over in
  // silence. Voice set 9 is well formed but has no row, which is reported.
  for (const char* path : {"CoachRole2/A", "CoachRole2", "CoachRole2x/B", "CoachRole9/B"}) PlayCv(path);
  EXPECT_EQ(Subtitle(), "A\nzh");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("教练ID=9, 声音片段名=B")));
}

}  // namespace
}  // namespace velmo
