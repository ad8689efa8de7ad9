#include <benchmark/benchmark.h>

#include "data/config/config_manager.h"
#include "engine/engine.h"
#include "engine/host/simulated_host.h"
#include "goal.h"
#include "support/files.h"

namespace velmo {
namespace {

// Tables are loaded once a game, so each iteration has an engine of its own.
void LoadTheTenTables(benchmark::State& state) {
  SetGoal(state, {.seconds = 50e-3});
  const TemporaryFolder folder;
  SimulatedHost host;
  for (auto _ : state) {
    const Engine engine(host, {.dataFolder = folder.Path()});
    ConfigManager::instance().Init();
  }
}
BENCHMARK(LoadTheTenTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmo
