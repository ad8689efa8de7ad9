#include <cmath>
#include <set>
#include <span>

#include "core/sound/sounds.h"
#include "data/config/coach.h"
#include "data/config/config_manager.h"
#include "data/config/sport.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/file.h"
#include "support/engine_test.h"

namespace velmo {
namespace {

using ShippedSounds = EngineTest;

std::shared_ptr<AudioClip> Clip(const std::string& name) {
  return Resources().Require<AudioClip>(GlobalDefine::kSoundRoot + name);
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST_F(ShippedSounds, MusicRunsAMinuteAndIsStillPlayingWhereItLoops) {
  for (const char* name :
       {GlobalDefine::kFrontBgm, GlobalDefine::kSportMusic, GlobalDefine::kInteractionBgm}) {
    SCOPED_TRACE(name);
    const std::vector<float> samples = Clip(name)->Samples();
    EXPECT_GE(Clip(name)->Length(), 60);
    EXPECT_LT(Peak(samples), 1);
    EXPECT_GT(Peak(std::span(samples).last(2000)), 0.005f);
    EXPECT_NEAR(samples.back(), samples.front(), 0.05f);
  }
}

TEST_F(ShippedSounds, EffectsAreHeardAtOnceAndDoNotClip) {
  for (const char* name :
       {GlobalDefine::kButtonClick, GlobalDefine::kBuy, GlobalDefine::kAward, GlobalDefine::kCount1,
        GlobalDefine::kCount2, GlobalDefine::kPopUp, GlobalDefine::kPopUpOut}) {
    SCOPED_TRACE(name);
    const std::vector<float> samples = Clip(name)->Samples();
    EXPECT_LT(Peak(samples), 1);
    EXPECT_GT(Peak(std::span(samples).first(Clip(name)->SampleRate() / 20)), 0.02f);
  }
}

// The cue at ten seconds before the end would cut off a tip that is still being said.
// A voice line plays over the music and an effect, each at its full volume.
TEST_F(ShippedSounds, VoicesLeaveRoomForTheMusicAndTheEffects) {
  ConfigManager::instance().Init();
  std::set<int> sets;
  for (const ConfigDataCoach& coach : ConfigDataCoach::id_Dic()) sets.insert(coach.roleId);
  int lines = 0;
  for (const int set : sets) {
    const std::string folder = "CoachRole" + std::to_string(set);
    for (const std::string& file :
         ListFiles(settings.resourceFolder + "/" + GlobalDefine::kSoundRoot + folder)) {
      const std::string line = folder + "/" + file.substr(0, file.rfind('.'));
      EXPECT_LT(Peak(Clip(line)->Samples()), 0.8f) << line;
      ++lines;
    }
  }
  EXPECT_GE(lines, static_cast<int>(sets.size()) * 160);
}

TEST_F(ShippedSounds, TheTipsOfTimedExercisesEndBeforeTheTimeCues) {
  ConfigManager::instance().Init();
  const std::vector<std::string> files = ListFiles(settings.resourceFolder + "/Sounds");
  for (const ConfigDataSport& sport : ConfigDataSport::id_Dic()) {
    if (sport.IsCounted()) continue;
    for (const std::string& file : files) {
      if (file.find("/" + sport.soundName + "Tip") == std::string::npos) continue;
      EXPECT_LT(sport.tipKey.back() + Clip(file.substr(0, file.rfind('.')))->Length(), sport.targetValue - 10)
          << file;
    }
  }
}

}  // namespace
}  // namespace velmo
