#pragma once

#include <gmock/gmock.h>

#include <atomic>

#include "engine/base/file.h"
#include "server/postgres_cluster.h"
#include "server/server.h"
#include "server/store.h"
#include "support/files.h"
#include "support/protocol_client.h"

namespace velmo::server {

using namespace UserCmd;

inline constexpr int kDay = 86'400;

// Where a test keeps its records: every test of a suite runs on both.
enum class Stored { kInSqlite, kInPostgres };

inline std::string NameOf(const testing::TestParamInfo<Stored>& stored) {
  return stored.param == Stored::kInSqlite ? "Sqlite" : "Postgres";
}

#define VELMO_ON_BOTH_STORES(suite) \
  INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(Stored::kInSqlite, Stored::kInPostgres), NameOf)

// A server on loopback with a clock that the test sets, and three sign-in days.
class ServerTest : public testing::TestWithParam<Stored> {
 protected:
  ServerTest() {
    ReplaceFile(options.signTable, R"([{"id": 2, "getCoachId": 8}, {"id": 3, "getCoachId": 5},
                                       {"id": 1, "getCoachId": 1, "diamondReward": 30}])");
    Restart();
  }

  void Restart() {
    server.reset();
    server.emplace(options);
  }

  bool OnPostgres() const { return GetParam() == Stored::kInPostgres; }

  // All that the database holds, as bytes in some order.
  std::string Everything() const {
    return OnPostgres() ? SharedCluster().Dump(options.database) : ReadFile(options.database).value();
  }

  // A new connection, as that user or as nobody yet.
  ProtocolClient Connect(std::optional<Identity> identity = {}) const {
    ProtocolClient client(server->Url());
    if (identity) client.identity = *identity;
    return client;
  }

  ProtocolClient Player(const std::string& openId) const {
    ProtocolClient client = Connect();
    client.Enter(openId);
    return client;
  }

  TemporaryFolder folder;
  std::atomic<std::int64_t> now = 1'717'243'200;
  ServerOptions options{
      .database = GetParam() == Stored::kInPostgres ? SharedCluster().NewDatabase() : folder / "server.db",
      .signTable = folder / "Sign.json",
      .allowPlatformLogins = true,
      .threads = 2,
      .clock = [this] { return now.load(); }};
  std::optional<Server> server;
};

}  // namespace velmo::server
