#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/messages/protocol.h"

namespace velmo::server {

struct ServerOptions {
  std::string database;
  std::string signTable;               // the file of Config/Sign
  std::string listen = "127.0.0.1:0";  // port 0 picks a free one
  std::string publicUrl;               // where players reach this server, if not where it listens
  std::string initialToken = Protocol::kDefaultInitialToken;
  bool allowPlatformLogins = false;

  int latestVersion = Protocol::kClientVersion;
  std::string updateUrl = Protocol::kDefaultUpdateUrl;
  std::string notice;
  std::string sponsorGroups = "sponsors_1";                        // "key_weight|key_weight"
  std::string chatGroups = R"({"https://velmo.example/chat":1})";  // link to weight

  int threads = 1;  // for connections, and as many again for passwords
  // Unix seconds, from any thread; the system's clock if empty.
  std::function<std::int64_t()> clock;
};

}  // namespace velmo::server
