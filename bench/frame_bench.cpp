#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/host/simulated_host.h"
#include "engine/render/graphics.h"
#include "goal.h"
#include "played_game.h"

namespace velmo {
namespace {

constexpr char kPass[] = "BareTexturedPass";

// The unit of the frames below: one texture copied over the whole screen by the engine's own renderer.
void BareTexturedPass(benchmark::State& state) {
  SimulatedHost host;
  const Engine engine(host, {});
  Graphics& graphics = Service<Graphics>();
  Image image(host.screenSize);
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) image.At(x, y) = Pixel(x, y, x ^ y, 255);
  }
  const auto source = std::make_shared<Texture>(std::move(image));
  const std::shared_ptr<RenderTexture> screen = graphics.Temporary(host.screenSize);
  graphics.Copy(source, screen.get());
  graphics.Finish();
  for (auto _ : state) {
    graphics.Copy(source, screen.get());
    graphics.Finish();
  }
}
BENCHMARK(BareTexturedPass)->Unit(benchmark::kMillisecond);

void DrawnFrames(benchmark::State& state, PlayedGame& game, double passes) {
  SetGoal(state, {.reference = kPass, .ratio = passes});
  game.DrawEveryFrame(true);
  game.RunFrames(10);
  for (auto _ : state) game.RunFrames();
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

}  // namespace
}  // namespace velmo
