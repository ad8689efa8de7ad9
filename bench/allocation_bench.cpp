#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "goal.h"
#include "played_game.h"

namespace velmo {
namespace {

// Blocks from operator new in one drawn frame of the home page, once it has settled.
void AllocationsInAnIdleHomeFrame(benchmark::State& state) {
  SetLimit(state, "allocations", 0);
  PlayedGame game;
  game.ToHome();
  game.DrawEveryFrame(true);
  game.RunFrames(60);
  std::int64_t blocks = 0;
  for (auto _ : state) {
    const AllocationCount count;
    game.RunFrames();
    blocks += count.Blocks();
  }
  game.SkipOnError(state);
  state.counters["allocations"] = static_cast<double>(blocks) / static_cast<double>(state.iterations());
}
BENCHMARK(AllocationsInAnIdleHomeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmo
