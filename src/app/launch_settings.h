#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "online/net/net_settings.h"
#include "online/platform/platform_settings.h"
#include "views/common/links.h"

namespace velmo {

// All that the command line and the settings file can say.
struct LaunchSettings {
  EngineSettings engine;
  NetSettings net;                                      // without a login server, one runs inside the game
  std::string updateUrl = Protocol::kDefaultUpdateUrl;  // until a server names another
  std::string channel = "taptap";                       // how players log in
  PlatformSettings platform;                            // its channel is set from `channel`
  std::optional<int> language;                          // to be stored as the preference
  glm::ivec2 size{1280, 720};
  bool fullscreen = false;
  LinkSettings links;

  // For a scripted game only.
  std::optional<std::int64_t> now;  // Unix seconds
  std::uint32_t seed = 1;
};

enum class Program { Game, Drive };

// Fails on a bad option. Gives nothing when it has printed the help instead.
std::optional<LaunchSettings> ParseLaunchSettings(Program program, std::vector<std::string> arguments);

// A program's whole life, and its exit status. Whatever fails ends it with one line on standard error.
int RunProgram(Program program, int argc, char** argv, const std::function<void(LaunchSettings)>& run);

}  // namespace velmo
