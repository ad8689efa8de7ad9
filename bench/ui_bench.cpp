/*
 * Times the painting and the arranging of one page of buttons on a simulated host. Each benchmark
 * builds its own engine and page before the timed loop, so only Paint or Arrange is measured.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/host/simulated_host.h"
#include "engine/render/draw_list.h"
#include "engine/scene/template.h"
#include "engine/ui/icon.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"

namespace velmo {
namespace {

// A page of sixty buttons, each with an icon and a caption.
void ShowButtons() {
  // Ten columns put the sixty buttons in six rows.
  const std::string page = R"({"UiRoot": "UIAtlas/UI0/Atlas0", "Grid": {"columns": 10, "cell": [0, 170]}})";
  SceneObject& root = Template::Decode({"Page", ".json", page})->Instantiate();
  for (int i = 0; i < 60; ++i) {
    const SceneObject& button =
        Resources().Require<Template>("Prefabs/Widgets/TileButton")->Instantiate(root);
    button.GetBelow<Icon>()->SetName("fitness_center");
    button.GetBelow<Label>()->SetText("训练 " + std::to_string(i));
  }
}

void SixtyButtonsToTriangles(benchmark::State& state) {
  SimulatedHost host;
  const Engine engine(host, {});
  ShowButtons();
  DrawList list;
  // One painting ahead of the loop keeps the work of the first one out of the time.
  Ui().Paint(list);
  for (auto _ : state) Ui().Paint(list);
  state.counters["batches"] = list.Batches().size();
}
BENCHMARK(SixtyButtonsToTriangles)->Unit(benchmark::kMicrosecond);

void SixtyButtonsArranged(benchmark::State& state) {
  SimulatedHost host;
  const Engine engine(host, {});
  ShowButtons();
  for (auto _ : state) Ui().Arrange();
}
BENCHMARK(SixtyButtonsArranged)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmo
