#pragma once

#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "engine/base/temporary_folder.h"

namespace velmo {

// How the room is drawn: the settings page's switches.
struct Looks {
  int scene = 1;  // 1 the gym, 2 the show scene
  bool shadows = false;
  bool postEffect = false;
  bool outline = false;
};

inline constexpr Looks kPlainGym{};
inline constexpr Looks kEverythingInTheShowScene{
    .scene = 2, .shadows = true, .postEffect = true, .outline = true};

// The real game on a fresh data folder at 1280 x 720, played as velmo-drive plays it, by a player who has
// accepted the terms. It lives as long as the
// benchmark that made it.
class PlayedGame : public Driver {
 public:
  explicit PlayedGame(const Looks& looks = kPlainGym);
  ~PlayedGame();

  // Into the home page, and past what its first seconds play.
  void ToHome();
  // From the home page into coach mode's workout, until it counts the first exercise.
  void ToWorkout();
  // While this is on, every frame is drawn to completion.
  void DrawEveryFrame(bool on);
  // A figure of a game that has logged an error, such as a failed drawing, counts for nothing.
  void SkipOnError(benchmark::State& state);

 private:
  TemporaryFolder m_folder;
};

}  // namespace velmo
