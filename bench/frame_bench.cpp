#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "engine/engine.h"
#include "engine/host/simulated_host.h"
#include "engine/render/graphics.h"
#include "goal.h"
#include "played_game.h"

namespace velmo {
namespace {

// The unit of the frames below: one texture copied over the whole screen by the engine's own renderer, in the
// current engine.
class BarePass {
 public:
  explicit BarePass(glm::ivec2 size) : m_source(Pattern(size)), m_screen(m_graphics.Temporary(size)) {
    Draw();
  }

  void Draw() {
    m_graphics.Copy(m_source, m_screen.get());
    m_graphics.Finish();
  }
  double Seconds() {
    const auto start = std::chrono::steady_clock::now();
    Draw();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  static std::shared_ptr<Texture> Pattern(glm::ivec2 size) {
    Image image(size);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) image.At(x, y) = Pixel(x, y, x ^ y, 255);
    }
    return std::make_shared<Texture>(std::move(image));
  }

  Graphics& m_graphics = Service<Graphics>();
  std::shared_ptr<Texture> m_source;
  std::shared_ptr<RenderTexture> m_screen;
};

void BareTexturedPass(benchmark::State& state) {
  SimulatedHost host;
  const Engine engine(host, {});
  BarePass pass(host.screenSize);
  for (auto _ : state) pass.Draw();
}
BENCHMARK(BareTexturedPass)->Unit(benchmark::kMillisecond);

// The processor time of this thread, or of all threads.
double CpuSeconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
}

// Each frame is followed by a bare pass, so that both see the same machine however busy it is.
void DrawnFrames(benchmark::State& state, PlayedGame& game, double passes) {
  SetLimit(state, "passes", passes);
  game.DrawEveryFrame(true);
  game.RunFrames(10);
  BarePass pass(game.host.screenSize);
  double frameSeconds = 0;
  double passSeconds = 0;
  double ownSeconds = 0;
  double allSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double startOfOwn = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double startOfAll = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    game.RunFrames();
    ownSeconds += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - startOfOwn;
    allSeconds += CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - startOfAll;
    frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    pass.Draw();  // wakes the rasteriser's threads, which a bare pass alone would not have to
    passSeconds += pass.Seconds();
    state.ResumeTiming();
  }
  game.SkipOnError(state);
  state.counters["pass ms"] = 1e3 * passSeconds / static_cast<double>(state.iterations());
  state.counters["passes"] = frameSeconds / passSeconds;
  // What the game's own thread spends on a frame; the rasteriser's threads do the rest.
  state.counters["own thread ms"] = 1e3 * ownSeconds / static_cast<double>(state.iterations());
  state.counters["all threads ms"] = 1e3 * allSeconds / static_cast<double>(state.iterations());
}

void HomeFrameInTheGym(benchmark::State& state) {
  PlayedGame game(kPlainGym);
  game.ToHome();
  DrawnFrames(state, game, 10);
}
BENCHMARK(HomeFrameInTheGym)->Unit(benchmark::kMillisecond);

void HomeFrameWithEverythingOnInTheShowScene(benchmark::State& state) {
  PlayedGame game(kEverythingInTheShowScene);
  game.ToHome();
  DrawnFrames(state, game, 24);
}
BENCHMARK(HomeFrameWithEverythingOnInTheShowScene)->Unit(benchmark::kMillisecond);

void WorkoutFrameInTheGym(benchmark::State& state) {
  PlayedGame game(kPlainGym);
  game.ToHome();
  game.ToWorkout();
  DrawnFrames(state, game, 10);
}
BENCHMARK(WorkoutFrameInTheGym)->Unit(benchmark::kMillisecond);

void WorkoutFrameWithEverythingOnInTheShowScene(benchmark::State& state) {
  PlayedGame game(kEverythingInTheShowScene);
  game.ToHome();
  game.ToWorkout();
  DrawnFrames(state, game, 24);
}
BENCHMARK(WorkoutFrameWithEverythingOnInTheShowScene)->Unit(benchmark::kMillisecond);

// All that a frame of the workout does but drawing: the page, the coach's animation, the sounds.
void WorkoutFrameWithoutDrawing(benchmark::State& state) {
  SetGoal(state, {.seconds = 0.3e-3});
  PlayedGame game;
  game.ToHome();
  game.ToWorkout();
  for (auto _ : state) game.RunFrames();
  game.SkipOnError(state);
  if (game.Page() != "StartTrainView") state.SkipWithError("the workout ended while it was measured");
}
BENCHMARK(WorkoutFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmo
