#pragma once

#include <string>
#include <vector>

#include "engine/base/file.h"
#include "engine/input/event.h"
#include "engine/service.h"

namespace velmo {

class Host;

#ifdef NDEBUG
inline constexpr bool kDebugBuild = false;
#else
inline constexpr bool kDebugBuild = true;
#endif

struct EngineSettings {
  std::string dataFolder;  // the player's own files
  std::string resourceFolder = SharedFolder("resources");
  std::string packagedFolder = SharedFolder("packaged");  // shipped files that are not resources
  bool debugBuild = kDebugBuild;
  bool loadsTakeOneFrame = false;  // background loads do, so that a simulated run is the same every time
  bool useKeyring = false;         // may keep a key in the desktop's Secret Service
};

// One running game: its scene, its services and its frame. It is its thread's current engine for as long as
// it lives; engines on one thread end in the reverse order of their making.
class Engine {
 public:
  // The host outlives the engine.
  Engine(Host& host, EngineSettings settings);
  // Tells the components that the game quits, and destroys them.
  ~Engine();

  static Engine& Current();
  const EngineSettings& Settings() const { return m_settings; }

  void RunFrame();

  // Takes effect when the frame is over.
  void Quit() { m_quitting = true; }
  bool IsQuitting() const { return m_quitting; }

 private:
  friend Host& CurrentHost();

  void TakeInput();
  void SetPaused(bool paused);

  Host& m_host;
  EngineSettings m_settings;
  Services m_services;
  Services* m_outerServices;
  std::vector<HostEvent> m_events;
  bool m_quitting = false;
};

}  // namespace velmo
