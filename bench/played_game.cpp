/*
 * Launches the driven game on the object's own folder, stores the looks and the accepted terms as
 * preferences, and then steers it by waits and taps. The preferences go in after Launch and before
 * ToHome opens the page.
 */
#include "played_game.h"

#include "core/player_utility.h"
#include "engine/render/graphics.h"

namespace velmo {

PlayedGame::PlayedGame(const Looks& looks) {
  Launch(ParseLaunchSettings(Program::Drive, {"--data-dir", m_folder / "data"}).value());
  PlayerUtility::SetInt(GlobalDefine::kScenePrefKey, looks.scene);
  PlayerUtility::SetInt(GlobalDefine::kShadowPrefKey, looks.shadows ? 1 : 0);
  PlayerUtility::SetInt(GlobalDefine::kGraphicsPrefKey, looks.postEffect ? 1 : 0);
  PlayerUtility::SetInt(GlobalDefine::kOutLineKey, looks.outline ? 1 : 0);
  PlayerUtility::SetInt(GlobalDefine::kAgreePrefKey, 1);
}

// Quits in the body, while m_folder still exists: members are destroyed only after it.
PlayedGame::~PlayedGame() { Quit(); }

void PlayedGame::ToHome() {
  Wait(2);
  Open("MainView");
  Wait(3);
}

void PlayedGame::ToWorkout() {
  Tap("TrainBtn");
  Wait(1);
  Tap("StartTrainBtn");
  Until([&] { return Shown("FinishNumLabel"); }, 30);
}

void PlayedGame::DrawEveryFrame(bool on) { Service<Graphics>().DrawUnseen(on); }

void PlayedGame::SkipOnError(benchmark::State& state) {
  if (const std::vector<std::string> errors = Errors(); !errors.empty())
    state.SkipWithError(errors.front().c_str());
}

}  // namespace velmo
