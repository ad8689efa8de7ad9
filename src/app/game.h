#pragma once

#include "app/data_folder_lock.h"
#include "app/launch_settings.h"
#include "app/local_server.h"

namespace velmo {

// The whole game, its floors plugged together and its start scene created, on whichever host it is given.
class Game {
 public:
  // The host outlives the game. Fails when the data folder is in use or the start scene cannot be built.
  Game(Host& host, const LaunchSettings& settings);

  void RunFrame();
  bool IsQuitting() const { return m_engine.IsQuitting(); }
  // Writes what is still waiting; false when the data folder would not take it.
  bool SavedEverything();

 private:
  DataFolderLock m_lock;
  std::unique_ptr<LocalServer> m_localServer;  // outlives the engine, whose last act is an upload
  Engine m_engine;
};

}  // namespace velmo
