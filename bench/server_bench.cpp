#include <thread>

#include "engine/base/file.h"
#include "goal.h"
#include "server/server.h"
#include "server/sqlite.h"
#include "support/child_process.h"
#include "support/eventually.h"
#include "support/files.h"
#include "support/protocol_client.h"
#include "veteran_archive.h"

// One iteration is one request, or one commit. Each server answers on a single thread, and the load comes
// from several, so that it is the server that sets the pace.
namespace velmo {
namespace {

using namespace UserCmd;
using Players = std::vector<ProtocolClient>;

constexpr int kPlayers = 64;
constexpr int kLoadThreads = 4;
constexpr int kHeartbeatsEach = 1000;
constexpr int kUploadsEach = 200;

// Every player keeps one request out, until it has made so many.
void Load(benchmark::State& state, const Players& players, int each, auto requestOfRound, auto receive) {
  const auto play = [&](std::span<const ProtocolClient> share) {
    for (int round = 0; round <= each; ++round) {
      for (const ProtocolClient& player : share) {
        if (round > 0) receive(player);
        if (round < each) player.Send(requestOfRound(round));
      }
    }
  };
  while (state.KeepRunningBatch(kPlayers * each)) {
    constexpr int kShare = kPlayers / kLoadThreads;
    std::vector<std::jthread> threads;
    for (int i = 0; i < kLoadThreads; ++i)
      threads.emplace_back(play, std::span(players).subspan(i * kShare, kShare));
  }
}

ReqHeartBeat Heartbeat(int) { return {}; }

// SQLite would not write an archive that is the same as the last.
ReqUploadArchive Upload(int round) {
  ReqUploadArchive upload{VeteranArchive()};
  upload.Data->Gold += round;
  return upload;
}

struct OurServer {
  OurServer() {
    for (int i = 0; i < kPlayers; ++i) players.emplace_back(server.Url()).Enter(std::to_string(i));
  }

  TemporaryFolder folder;
  server::Server server{{.database = folder / "server.db",
                         .signTable = SourcePath("content/tables/Sign.json"),
                         .allowPlatformLogins = true}};
  Players players;
};

bool IsListening(int port) {
  try {
    Socket::Connect(port);
    return true;
  } catch (const Error&) {
    return false;
  }
}

void FixedRepliesFromNginx(benchmark::State& state) {
  const TemporaryFolder folder;
  const int port = Socket::Listen().Port();
  ReplaceFile(folder / "nginx.conf", fmt::format(R"(
    daemon off; master_process off; pid nginx.pid; events {{}}
    http {{
      access_log off; keepalive_requests 1000000;
      client_body_temp_path .; proxy_temp_path .; fastcgi_temp_path .; uwsgi_temp_path .; scgi_temp_path .;
      server {{ listen 127.0.0.1:{}; return 200 "as long as a heartbeat's.."; }}
    }})",
                                                 port));
  const ChildProcess nginx({"/usr/sbin/nginx", "-p", folder.Path(), "-c", "nginx.conf", "-e", "stderr"});
  if (!Eventually([&] { return IsListening(port); })) return state.SkipWithError("nginx did not start");

  Players players;
  for (int i = 0; i < kPlayers; ++i) players.emplace_back(fmt::format("http://127.0.0.1:{}", port));
  Load(state, players, kHeartbeatsEach, Heartbeat, [](const ProtocolClient& player) { player.Receive(); });
}
BENCHMARK(FixedRepliesFromNginx)->UseRealTime()->Iterations(kPlayers* kHeartbeatsEach);

void Heartbeats(benchmark::State& state) {
  const OurServer ours;
  Load(state, ours.players, kHeartbeatsEach, Heartbeat,
       [](const ProtocolClient& player) { player.Receive<RetHeartBeat>(); });
  SetGoal(state, {.reference = "FixedRepliesFromNginx", .ratio = 4});
}
BENCHMARK(Heartbeats)->UseRealTime()->Iterations(kPlayers* kHeartbeatsEach);

void BareDurableCommits(benchmark::State& state) {
  const TemporaryFolder folder;
  server::Sqlite sqlite(folder / "bare.db");
  sqlite.RunScript(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE rows (id INTEGER PRIMARY KEY, "
      "turn, archive)");
  const std::string archive = Serialize(VeteranArchive());
  int turn = 0;
  for (auto _ : state) {
    ++turn;
    sqlite.Run("REPLACE INTO rows VALUES (?, ?, ?)", turn % kPlayers, turn, server::Blob{archive});
  }
}
BENCHMARK(BareDurableCommits)->UseRealTime()->Iterations(2000);

void UploadsFrom64Players(benchmark::State& state) {
  const OurServer ours;
  Load(state, ours.players, kUploadsEach, Upload, [](const ProtocolClient& player) {
    if (player.Receive<RetUploadArchive>().State != 0) Fail("an upload was refused");
  });
  SetGoal(state, {.reference = "BareDurableCommits", .ratio = 0.5});
}
BENCHMARK(UploadsFrom64Players)->UseRealTime()->Iterations(kPlayers* kUploadsEach);

}  // namespace
}  // namespace velmo
