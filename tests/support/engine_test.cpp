/*
 * Gives each test an engine on temporary folders and moves it forward frame by frame on the
 * simulated host. The folders have to be set before Restart builds the engine from the settings.
 */
#include "support/engine_test.h"

#include <cmath>
#include <filesystem>

#include "engine/base/file.h"
#include "engine/scene/template.h"

namespace velmo {

EngineTest::EngineTest(Store store) {
  settings.dataFolder = folder / "data";
  std::filesystem::create_directory(settings.dataFolder);
  if (store == Store::Own) {
    settings.resourceFolder = folder / "resources";
    settings.packagedFolder = folder / "packaged";
  }
  Restart();
}

EngineTest::~EngineTest() {
  // The engine goes first, so that errors logged while it shuts down are checked too.
  engine.reset();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// emplace destroys the running engine before it constructs the next.
void EngineTest::Restart() { engine.emplace(host, settings); }

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine->RunFrame();
}

void EngineTest::RunSeconds(double seconds) {
  // Rounded, as a quotient just below a whole number would otherwise lose a frame.
  RunFrames(static_cast<int>(std::lround(seconds / host.frameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // Time is the host's, not real time. The condition is tested before the first frame and once
  // more after the last.
  const double deadline = host.MonotonicSeconds() + seconds;
  while (!condition()) {
    if (host.MonotonicSeconds() >= deadline) return false;
    RunFrames();
  }
  return true;
}

void EngineTest::WriteResource(const std::string& file, std::string_view content) {
  ReplaceFile(folder / "resources/" + file, content);
}

SceneObject& EngineTest::Build(const std::string& json) {
  return Template::Decode({"Test", ".json", json})->Instantiate();
}

}  // namespace velmo
