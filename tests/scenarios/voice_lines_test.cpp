// The coach's lines over whole workouts, as they are heard.

#include <optional>

#include "character/assembly/character_manager.h"
#include "core/player_utility.h"
#include "data/config/coach.h"
#include "data/config/course.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "scenarios/scenario.h"

namespace velmo {
namespace {

struct Heard {
  std::shared_ptr<const Playback> playback;
  double start = 0;  // seconds of the audio clock
  std::optional<double> stop;
};

struct VoiceLines : Scenario {
  void Listen() {
    Service<Audio>().output = [this](std::shared_ptr<const Playback> playback) {
      if (playback->clip->Path().starts_with("Sounds/CoachRole"))
        heard.push_back({std::move(playback), Service<Audio>().Clock()});
    };
  }

  // Runs the workout to its result and a little beyond, while the last line is said, noting when each line
  // stops.
  void Train(double seconds) {
    constexpr double kLastLineSeconds = 6;
    const double deadline = host.MonotonicSeconds() + seconds;
    std::optional<double> finished;
    while (host.MonotonicSeconds() < (finished ? *finished + kLastLineSeconds : deadline)) {
      RunFrames();
      if (!finished && Page() == "ResultView") finished = host.MonotonicSeconds();
      for (Heard& line : heard) {
        if (!line.stop && line.playback->state == Playback::State::Stopped)
          line.stop = Service<Audio>().Clock();
      }
    }
    ASSERT_TRUE(finished) << "the workout did not end";
  }

  // Every line is heard to its end: nothing stops the coach in mid-sentence.
  void ExpectEveryLineWhole(const std::string& workout) {
    SCOPED_TRACE(workout);
    EXPECT_GT(heard.size(), 40);
    for (const Heard& line : heard) {
      if (!line.stop) continue;
      EXPECT_GT(*line.stop - line.start, line.playback->clip->Length() - 0.05) << line.playback->clip->Path();
    }
    heard.clear();
  }

  std::vector<Heard> heard;
};

TEST_F(VoiceLines, EveryLineOfEveryShippedWorkoutIsHeardToItsEnd) {
  LaunchToHome();
  Listen();
  for (const ConfigDataCoach& coach : ConfigDataCoach::id_Dic()) {
    PlayerUtility::SetInt("TrainModeUsingCoachId", coach.id);
    CharacterManager::instance()->GenerateTrainCoach();
    Open("StartTrainView");
    Train(coach.targetTime + 60);
    ExpectEveryLineWhole(coach.englishName);
  }
  for (const ConfigDataCourse& course : ConfigDataCourse::id_Dic()) {
    CharacterManager::instance()->GenerateNewTrainCoach();
    Open("StartTrainView", std::vector{course.id});
    Train(course.targetTime + 60);
    ExpectEveryLineWhole(course.EnglishName);
  }
}

}  // namespace
}  // namespace velmo
