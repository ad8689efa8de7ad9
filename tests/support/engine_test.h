#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host/simulated_host.h"
#include "engine/scene/scene_object.h"
#include "support/files.h"

namespace velmo {

// An engine with an empty scene and an empty data folder, on a simulated host. A test fails if it leaves a
// line in the error log that it has not taken.
class EngineTest : public testing::Test {
 protected:
  // With `Own`, the store holds only what the test writes into it.
  enum class Store { Shipped, Own };

  explicit EngineTest(Store store = Store::Shipped);
  ~EngineTest() override;

  // Quits the game and starts another on the same folders.
  void Restart();
  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  // False if the condition does not hold in time.
  bool RunUntil(const std::function<bool()>& condition, double seconds);

  // `file` is a resource path with its extension. Needs `Store::Own`.
  void WriteResource(const std::string& file, std::string_view content);
  // Instantiates a template given as text.
  SceneObject& Build(const std::string& json);

  std::vector<std::string> TakeErrors() { return log.Take(LogLevel::Error); }
  std::vector<std::string> TakeWarnings() { return log.Take(LogLevel::Warning); }

  LogRecorder log;
  TemporaryFolder folder;
  SimulatedHost host;
  EngineSettings settings;
  std::optional<Engine> engine;
};

}  // namespace velmo
