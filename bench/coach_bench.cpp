#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "character/assembly/character_manager.h"
#include "character/component_types.h"
#include "core/component_types.h"
#include "data/config/clothes.h"
#include "data/config/coach.h"
#include "data/config/config_manager.h"
#include "engine/base/file.h"
#include "engine/engine.h"
#include "engine/host/simulated_host.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/template.h"
#include "goal.h"
#include "support/files.h"

namespace velmo {
namespace {

constexpr int kChanges = 200;

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  statm >> pages >> pages;
  return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

struct Costume {
  std::string file, body, standClip;
};

// Each coach in the costume they start in.
std::vector<Costume> StartingCostumes() {
  std::vector<Costume> costumes;
  for (const ConfigDataCoach& coach : ConfigDataCoach::id_Dic()) {
    const ConfigDataClothes& clothes = ConfigDataClothes::Get(coach.defaultClothesId);
    costumes.push_back({clothes.clothData, coach.bodyData, clothes.standClip});
  }
  return costumes;
}

// As the coach picker makes it: another coach built in their costume and set to stand, one frame that takes
// the old parts away, and, outside the time, that coach drawn. The memory must not grow with the changes, so
// the figure runs them through the ten coaches twenty times, after a first round that loads them all.
void ChangeOfCoach(benchmark::State& state) {
  SetGoal(state, {.seconds = 50e-3, .growth = 8});
  const TemporaryFolder folder;
  SimulatedHost host;
  Engine engine(host, {.dataFolder = folder.Path()});
  const std::string& packaged = engine.Settings().packagedFolder;
  for (const std::string& file : ListFiles(packaged))
    std::filesystem::copy(packaged + "/" + file, folder / file);
  AddCoreComponents(Service<ComponentTypes>());
  AddCharacterComponents(Service<ComponentTypes>());
  ConfigManager::instance().Init();
  Resources().Require<Template>("Prefabs/Scene/Coach")->Instantiate();
  Camera& camera = SceneObject::Create("Camera").Add<Camera>();
  camera.Object().SetLocal({{0, 1.3f, 4.5f}, FromEuler({0, 180, 0})});

  CharacterManager& coach = *CharacterManager::instance();
  const std::vector<Costume> costumes = StartingCostumes();
  std::size_t next = 0;
  const auto change = [&] {
    const Costume& costume = costumes[next++ % costumes.size()];
    coach.GenerateCharacter(costume.file, costume.body);
    coach.PlayIdleAnimator(costume.standClip);
    engine.RunFrame();
  };
  const auto draw = [&] { benchmark::DoNotOptimize(Service<Graphics>().Photograph(camera, {320, 240})); };
  for (std::size_t i = 0; i < costumes.size(); ++i) {
    change();
    draw();
  }

  const double before = ResidentMegabytes();
  for (auto _ : state) {
    change();
    state.PauseTiming();
    draw();
    state.ResumeTiming();
  }
  state.counters[kGrowth] = ResidentMegabytes() - before;
  state.counters["MB"] = ResidentMegabytes();
}
BENCHMARK(ChangeOfCoach)->Iterations(kChanges)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmo
