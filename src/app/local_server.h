#pragma once

#include <atomic>

#include "engine/engine.h"
#include "server/server.h"

namespace velmo {

// The server of a game that was given none: on loopback, with its database in the data folder, and on the
// host's calendar, so that a simulated day passes for it too.
class LocalServer {
 public:
  // The host outlives it.
  LocalServer(const Host& host, const EngineSettings& folders, const std::string& initialToken);

  std::string Url() const { return m_server.Url(); }
  // Before each frame: the host is the main thread's alone.
  void ReadClock();

 private:
  const Host& m_host;
  std::atomic<std::int64_t> m_now = 0;
  server::Server m_server;
};

}  // namespace velmo
