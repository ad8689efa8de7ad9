#include <benchmark/benchmark.h>

#include <chrono>

#include "core/player_utility.h"
#include "drive/driver.h"
#include "engine/base/temporary_folder.h"
#include "engine/render/graphics.h"
#include "engine/resource/resource_store.h"
#include "engine/scene/template.h"
#include "goal.h"
#include "views/view_type.h"

namespace velmo {
namespace {

bool TakesATap(Driver& game) { return game.Page() == "FirstView" && game.Shown("AnyKeyBtn"); }

// A returning player's start, every frame drawn, until the title page shows its tap target. What the game
// waits for in game time counts too, as it would in real time: the figure is the longer of the two.
void LaunchToATitlePageThatTakesATap(benchmark::State& state) {
  SetGoal(state, {.seconds = 1.5});
  const TemporaryFolder folder;
  const auto settings = [&] {
    return ParseLaunchSettings(Program::Drive, {"--data-dir", folder / "data"}).value();
  };
  {
    Driver first;
    first.Launch(settings());
    PlayerUtility::SetInt(GlobalDefine::kAgreePrefKey, 1);
    if (!Resources().Exists<Template>(ViewDefine::TemplatePath(ViewType::FirstView))) {
      state.SkipWithError("the title page has not been built");
      return;
    }
    first.Until([&] { return TakesATap(first); }, 30);
    first.Quit();
  }
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Driver game;
    game.Launch(settings());
    Service<Graphics>().DrawUnseen(true);
    game.Until([&] { return TakesATap(game); }, 30);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(std::max(wall, game.host.MonotonicSeconds()));
    state.counters["wall s"] = wall;
    state.counters["game s"] = game.host.MonotonicSeconds();
    if (const std::vector<std::string> errors = game.Errors(); !errors.empty()) {
      state.SkipWithError(errors.front().c_str());
      break;
    }
  }
}
BENCHMARK(LaunchToATitlePageThatTakesATap)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmo
