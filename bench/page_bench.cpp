#include <benchmark/benchmark.h>

#include <memory>

#include "core/player_utility.h"
#include "engine/resource/resource_store.h"
#include "engine/scene/template.h"
#include "goal.h"
#include "played_game.h"
#include "views/common/game_entry.h"
#include "views/view_type.h"

namespace velmo {
namespace {

// What a page needs to be opened with, as its header says; the rest need nothing.
ViewArgs ArgumentsOf(ViewType type) {
  switch (type) {
    case ViewType::SportExpressView:
    case ViewType::SportExpressTestView:
      return {1, 1, 0, static_cast<int>(ViewType::TrainReadyView)};
    case ViewType::InteractionExpressView:
    case ViewType::InteractionTrainView:
      return {20, 0, 0, static_cast<int>(ViewType::TrainReadyView)};
    case ViewType::InteractionResultView:
      return {20, 10};
    default:
      return {};
  }
}

constexpr double kTitleSeconds = 5;  // enough for the title page to take a tap

// The pages that the login shows: the graphics check to a new player, the home page to one who has been
// through it.
bool FollowsTheLogin(ViewType type) { return type == ViewType::MainView || type == ViewType::AiGraphView; }

// From the order to the first frame that shows the page, drawn, in a game that has shown only the home page
// or, for a page that the login shows, the title page, left as a login leaves it. Each was drawn before.
void FirstShowing(benchmark::State& state, ViewType type) {
  SetGoal(state, {.seconds = 0.05});
  for (auto _ : state) {
    state.PauseTiming();
    auto played = std::make_unique<PlayedGame>();
    PlayedGame& game = *played;
    if (type == ViewType::MainView) PlayerUtility::SetInt(GlobalDefine::kKeyHasAiGraph, 1);
    FollowsTheLogin(type) ? game.Wait(kTitleSeconds) : game.ToHome();
    const std::string page(ViewDefine::Name(type));
    if (!Resources().Exists<Template>(ViewDefine::TemplatePath(type))) {
      state.SkipWithError("the page has not been built");
      break;
    }
    game.DrawEveryFrame(true);
    game.RunFrames();
    state.ResumeTiming();
    try {
      if (type == ViewType::MainView) {
        ViewCommonElement::GoHome();
        game.RunFrames();
      } else {
        game.Open(page, ArgumentsOf(type));
      }
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      break;
    }
    state.PauseTiming();
    if (const std::vector<std::string> errors = game.Errors(); !errors.empty()) {
      state.SkipWithError(errors.front().c_str());
      break;
    }
    played.reset();  // quitting is no part of the showing
    state.ResumeTiming();
  }
}

// A new player confirms the graphics check's finding and goes home.
void FirstShowingOfMainViewAfterTheCheck(benchmark::State& state) {
  SetGoal(state, {.seconds = 0.05});
  for (auto _ : state) {
    state.PauseTiming();
    auto played = std::make_unique<PlayedGame>();
    PlayedGame& game = *played;
    game.Wait(kTitleSeconds);
    game.Open("AiGraphView");
    game.Until([&] { return game.Shown("ConfirmBtn"); }, 60);
    game.DrawEveryFrame(true);
    game.RunFrames();
    state.ResumeTiming();
    PlayerUtility::SetInt(GlobalDefine::kKeyHasAiGraph, 1);  // as the button does
    ViewCommonElement::GoHome();
    game.RunFrames();
    state.PauseTiming();
    if (game.Page() != "MainView") state.SkipWithError("the check did not go home");
    played.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(FirstShowingOfMainViewAfterTheCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

[[maybe_unused]] const bool kRegistered = [] {
  for (auto type = ViewType::FirstView; type <= ViewType::PrivacyUserView;
       type = static_cast<ViewType>(static_cast<int>(type) + 1)) {
    benchmark::RegisterBenchmark(fmt::format("FirstShowingOf{}", ViewDefine::Name(type)).c_str(),
                                 FirstShowing, type)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  }
  return true;
}();

}  // namespace
}  // namespace velmo
