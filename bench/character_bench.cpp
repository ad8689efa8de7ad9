#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "character/assembly/character_manager.h"
#include "character/component_types.h"
#include "core/component_types.h"
#include "data/config/clothes.h"
#include "data/config/config_manager.h"
#include "engine/base/file.h"
#include "engine/engine.h"
#include "engine/host/simulated_host.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/resource/resource_store.h"
#include "engine/scene/template.h"
#include "goal.h"
#include "support/files.h"

namespace velmo {
namespace {

constexpr int kChanges = 200;
constexpr int kSettlingChanges = 20;  // by when every coach has been built once

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Each iteration dresses the next coach, round all ten in their first costumes, and ends the frame, when the
// last coach's pieces are let go. With `drawn`, the frame is also drawn, at 1280x720 on whatever GL there
// is, from a camera that sees the whole coach; that takes the new mesh to the GPU.
void ChangeOfCoach(benchmark::State& state, bool drawn) {
  SetGoal(state, {.seconds = 50e-3});
  const TemporaryFolder folder;
  SimulatedHost host;
  host.screenSize = {1280, 720};
  Engine engine(host, {.dataFolder = folder.Path()});
  for (const std::string& file : ListFiles(engine.Settings().packagedFolder)) {
    std::filesystem::copy(engine.Settings().packagedFolder + "/" + file, folder / file);
  }
  AddCoreComponents(Service<ComponentTypes>());
  AddCharacterComponents(Service<ComponentTypes>());
  ConfigManager::instance().Init();
  Resources().Require<Template>("Prefabs/Scene/Coach")->Instantiate();
  SceneObject& camera = SceneObject::Create("Camera");
  camera.Add<Camera>();
  camera.SetLocal({{0, 1, 3.5f}, FromEuler({0, 180, 0})});
  camera.Add<Light>();
  Graphics& graphics = Service<Graphics>();
  const auto runFrame = [&] {
    engine.RunFrame();
    if (!drawn) return;
    graphics.DrawUnseen(true);
    graphics.DrawFrame();
    graphics.DrawUnseen(false);
  };
  runFrame();

  std::vector<std::string> costumes;
  for (const ConfigDataClothes& costume : ConfigDataClothes::id_Dic()) {
    if (costume.clothData.ends_with("_1")) costumes.push_back(costume.clothData);
  }
  CharacterManager& coach = *CharacterManager::instance();
  double settled = 0;
  double slowest = 0;
  int change = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::string& costume = costumes[change % costumes.size()];
    coach.GenerateCharacter(costume, costume.substr(0, costume.find('_')));
    runFrame();
    slowest = std::max(
        slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (++change == kSettlingChanges) settled = ResidentMegabytes();
  }
  // The slowest is a first meeting, which reads the coach's files.
  state.counters["slowest ms"] = slowest;
  state.counters["MB gained after 20"] = ResidentMegabytes() - settled;
}
BENCHMARK_CAPTURE(ChangeOfCoach, Undrawn, false)->Unit(benchmark::kMillisecond)->Iterations(kChanges);
BENCHMARK_CAPTURE(ChangeOfCoach, Drawn, true)->Unit(benchmark::kMillisecond)->Iterations(kChanges);

}  // namespace
}  // namespace velmo
