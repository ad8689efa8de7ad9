/*
 * Decodes the shipped sound clips and measures their samples: length, peaks, the join where music
 * loops, and loudness. Clip loads by name and Peak measures a stretch of samples. VoiceLines
 * gathers the voice files by set, reading the coach table that it loads itself, and SpokenLoudness
 * rates one clip. The limits are amplitudes, where 1 is full scale, or differences in decibels.
 */
#include <fmt/ranges.h>

#include <cmath>
#include <map>
#include <numeric>
#include <ranges>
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

// The name is relative to the sound root and has no extension.
std::shared_ptr<AudioClip> Clip(const std::string& name) {
  return Resources().Require<AudioClip>(GlobalDefine::kSoundRoot + name);
}

// Takes absolute values so that negative swings count too. An empty span gives 0.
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
    // The last 2000 samples must still sound, which rules out a fade to silence. The last sample
    // must also lie close to the first, or the jump would click at each loop.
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
    // A twentieth of the sample rate is 50 ms of a mono clip, or 2205 samples at 44100 Hz. A
    // longer silence at the start would make the effect lag behind its cause.
    EXPECT_GT(Peak(std::span(samples).first(Clip(name)->SampleRate() / 20)), 0.02f);
  }
}

// Every line of every coach's voice set, by set.
std::map<int, std::vector<std::string>> VoiceLines(const EngineSettings& settings) {
  ConfigManager::instance().Init();
  std::map<int, std::vector<std::string>> lines;
  for (const ConfigDataCoach& coach : ConfigDataCoach::id_Dic()) {
    // Coaches may share a voice set, so each folder is listed only once.
    if (lines.contains(coach.roleId)) continue;
    const std::string folder = "CoachRole" + std::to_string(coach.roleId);
    for (const std::string& file :
         ListFiles(settings.resourceFolder + "/" + GlobalDefine::kSoundRoot + folder)) {
      lines[coach.roleId].push_back(folder + "/" + file.substr(0, file.rfind('.')));
    }
  }
  return lines;
}

// Mean power of the 20 ms windows that are not pauses, in decibels.
double SpokenLoudness(const AudioClip& clip) {
  const std::vector<float> samples = clip.Samples();
  // A fiftieth of a second is 882 samples at 44100 Hz.
  const std::size_t window = clip.SampleRate() / 50;
  // The extra window takes the samples left over after the last full one, and keeps the list from
  // being empty for the maximum below.
  std::vector<double> powers(samples.size() / window + 1);
  for (std::size_t i = 0; i < samples.size(); ++i) powers[i / window] += samples[i] * samples[i] / window;
  // A thousandth of the loudest window's power is 30 dB below it. Dropping such windows keeps long
  // pauses from making a line seem quieter than it sounds.
  const double pause = std::ranges::max(powers) / 1000;
  std::erase_if(powers, [&](double power) { return power <= pause; });
  return 10 * std::log10(std::reduce(powers.begin(), powers.end()) / powers.size());
}

// The cue at ten seconds before the end would cut off a tip that is still being said.
// A voice line plays over the music and an effect, each at its full volume.
TEST_F(ShippedSounds, VoicesLeaveRoomForTheMusicAndTheEffects) {
  const auto sets = VoiceLines(settings);
  for (const auto& [set, lines] : sets) {
    // Without a minimum count, a nearly empty folder would pass.
    EXPECT_GE(lines.size(), 160u) << "voice set " << set;
    for (const std::string& line : lines) EXPECT_LT(Peak(Clip(line)->Samples()), 0.8f) << line;
  }
}

// A player who changes coach should not have to reach for the volume.
TEST_F(ShippedSounds, EveryVoiceSetIsAsLoudAsTheOthers) {
  std::map<int, double> loudness;
  for (const auto& [set, lines] : VoiceLines(settings)) {
    // Dividing each term by the number of lines makes the sum a mean, so sets of different sizes
    // compare fairly.
    for (const std::string& line : lines) loudness[set] += SpokenLoudness(*Clip(line)) / lines.size();
  }
  const auto [quietest, loudest] = std::ranges::minmax(loudness | std::views::values);
  EXPECT_LT(loudest - quietest, 1.0) << fmt::format("{}", loudness);
}

TEST_F(ShippedSounds, TheTipsOfTimedExercisesEndBeforeTheTimeCues) {
  ConfigManager::instance().Init();
  const std::vector<std::string> files = ListFiles(settings.resourceFolder + "/Sounds");
  for (const ConfigDataSport& sport : ConfigDataSport::id_Dic()) {
    if (sport.IsCounted()) continue;
    for (const std::string& file : files) {
      // The name matches both Tip and Tip2 in any voice folder. The leading slash keeps a sound
      // name from matching the end of a longer one.
      if (file.find("/" + sport.soundName + "Tip") == std::string::npos) continue;
      // With the last tip at 20 s, a clip of 4 s and a target of 40 s, the tip ends at 24, before
      // the cue at 30. The call to back() needs at least one tip time.
      EXPECT_LT(sport.tipKey.back() + Clip(file.substr(0, file.rfind('.')))->Length(), sport.targetValue - 10)
          << file;
    }
  }
}

}  // namespace
}  // namespace velmo
