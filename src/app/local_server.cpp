/*
 * Runs the in-game server on a clock that ReadClock copies from the host into an atomic, so the
 * server's clock callback reads that copy and not the host.
 */
#include "app/local_server.h"

#include "engine/host/host.h"

namespace velmo {

LocalServer::LocalServer(const Host& host, const EngineSettings& folders, const std::string& initialToken)
    : m_host(host),
      m_server({.database = folders.dataFolder + "/server.db",
                .signTable = folders.resourceFolder + "/Config/Sign.json",
                .initialToken = initialToken,
                .allowPlatformLogins = true,
                .clock = [this] { return m_now.load(); }}) {
  ReadClock();
}

void LocalServer::ReadClock() { m_now = static_cast<std::int64_t>(m_host.UnixSeconds()); }

}  // namespace velmo
