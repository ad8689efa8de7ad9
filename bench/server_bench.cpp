/*
 * Measures heartbeats and archive uploads over HTTP, and sets them beside bare equivalents: fixed
 * replies from nginx, and plain commits to SQLite and PostgreSQL. The server benchmarks share one
 * load generator, which splits 64 players among four threads and is handed a function that makes a
 * request and one that takes the reply. Players are connected, and for our own servers entered,
 * before the load starts, so that the timed loop holds only requests and replies.
 */
#include <thread>

#include "engine/base/file.h"
#include "goal.h"
#include "server/postgres.h"
#include "server/postgres_cluster.h"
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

// Has to be a multiple of kLoadThreads: each thread takes 64 / 4 = 16 players, and a remainder
// would be counted as iterations but never played.
constexpr int kPlayers = 64;
constexpr int kLoadThreads = 4;
constexpr int kHeartbeatsEach = 1000;
constexpr int kUploadsEach = 200;

// Every player keeps one request out, until it has made so many.
void Load(benchmark::State& state, const Players& players, int each, auto requestOfRound, auto receive) {
  const auto play = [&](std::span<const ProtocolClient> share) {
    // Runs one round more than there are requests: the first only sends and the last only
    // receives. With each = 3, a player sends in rounds 0, 1 and 2 and receives in rounds 1, 2 and
    // 3. The thread sends for its whole share before it waits for a first reply, so its 16 players
    // have requests out together.
    for (int round = 0; round <= each; ++round) {
      for (const ProtocolClient& player : share) {
        if (round > 0) receive(player);
        if (round < each) player.Send(requestOfRound(round));
      }
    }
  };
  // One batch counts as players times requests, 64 * 1000 = 64000 for heartbeats. The
  // registrations below ask for exactly that many iterations, so the body runs once.
  while (state.KeepRunningBatch(kPlayers * each)) {
    constexpr int kShare = kPlayers / kLoadThreads;
    // The threads are joined when this vector goes out of scope at the end of the body, so the
    // time runs until the last reply is in.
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

// On a SQLite file of its own, or on that database.
struct OurServer {
  // The members are initialised before this body runs, so the server is already there to give its
  // URL.
  explicit OurServer(std::string database = "") : database(std::move(database)) {
    for (int i = 0; i < kPlayers; ++i) players.emplace_back(server.Url()).Enter(std::to_string(i));
  }

  TemporaryFolder folder;
  std::string database;
  // Built from the folder and database members, which must stay declared above it; the players
  // come after it, so that they are destroyed first.
  server::Server server{{.database = database.empty() ? folder / "server.db" : database,
                         .signTable = SourcePath("content/tables/Sign.json"),
                         .allowPlatformLogins = true}};
  Players players;
};

// PostgreSQL as a real one runs, syncing every commit to disk, in a folder of the machine's disk.
server::PostgresCluster& DurableCluster() {
  // Started at the first call and then shared by the PostgreSQL benchmarks, each of which takes a
  // new database in it.
  static server::PostgresCluster cluster(true);
  return cluster;
}

bool IsListening(int port) {
  try {
    // A refused connection is thrown as an Error, which here only means not yet.
    Socket::Connect(port);
    return true;
  } catch (const Error&) {
    return false;
  }
}

void FixedRepliesFromNginx(benchmark::State& state) {
  const TemporaryFolder folder;
  // The listening socket is a temporary that ends with this statement; only its port number is
  // kept, for nginx to listen on.
  const int port = Socket::Listen().Port();
  // With daemon and master_process off, nginx stays in the one process that ChildProcess started.
  // Doubled braces are fmt's way to write a single one.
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
  // The reply is plain text, not a protocol message, so it is received without a type.
  Load(state, players, kHeartbeatsEach, Heartbeat, [](const ProtocolClient& player) { player.Receive(); });
}
// Real time, because the work is done by other threads and another process, which this thread's
// processor time would leave out.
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
  // In WAL mode, FULL makes SQLite sync the log at every commit, so that each iteration pays for
  // the disk.
  sqlite.RunScript(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE rows (id INTEGER PRIMARY KEY, "
      "turn, archive)");
  const std::string archive = Serialize(VeteranArchive());
  int turn = 0;
  for (auto _ : state) {
    ++turn;
    // Turns go round 64 ids, so turn 65 replaces the row of turn 1 and the table stops growing at
    // 64 rows.
    sqlite.Run("REPLACE INTO rows VALUES (?, ?, ?)", turn % kPlayers, turn, server::Blob{archive});
  }
}
BENCHMARK(BareDurableCommits)->UseRealTime()->Iterations(2000);

void UploadsFrom64Players(benchmark::State& state) {
  const OurServer ours;
  Load(state, ours.players, kUploadsEach, Upload, [](const ProtocolClient& player) {
    if (player.Receive<RetUploadArchive>().State != 0) Fail("an upload was refused");
  });
  // Half the time of a bare commit for each upload: committing uploads one at a time, at that same
  // cost, would miss it.
  SetGoal(state, {.reference = "BareDurableCommits", .ratio = 0.5});
}
BENCHMARK(UploadsFrom64Players)->UseRealTime()->Iterations(kPlayers* kUploadsEach);

void BarePostgresCommits(benchmark::State& state) {
  server::Postgres postgres(DurableCluster().NewDatabase());
  postgres.RunScript("CREATE TABLE rows (id BIGINT PRIMARY KEY, turn BIGINT, archive BYTEA)");
  const std::string archive = Serialize(VeteranArchive());
  int turn = 0;
  for (auto _ : state) {
    ++turn;
    // The upsert does what REPLACE does in the SQLite benchmark: it inserts an id once and
    // overwrites it from then on.
    postgres.Run(
        "INSERT INTO rows VALUES (?, ?, ?) ON CONFLICT (id) DO UPDATE SET turn = excluded.turn, archive = "
        "excluded.archive",
        turn % kPlayers, turn, server::Blob{archive});
  }
}
BENCHMARK(BarePostgresCommits)->UseRealTime()->Iterations(2000);

void UploadsFrom64PlayersOnPostgres(benchmark::State& state) {
  const OurServer ours(DurableCluster().NewDatabase());
  Load(state, ours.players, kUploadsEach, Upload, [](const ProtocolClient& player) {
    if (player.Receive<RetUploadArchive>().State != 0) Fail("an upload was refused");
  });
  SetGoal(state, {.reference = "BarePostgresCommits", .ratio = 0.5});
}
BENCHMARK(UploadsFrom64PlayersOnPostgres)->UseRealTime()->Iterations(kPlayers* kUploadsEach);

// As many velmo-server programs, each on its own threads, on one database; the players are dealt out to them.
void UploadsThroughServerPrograms(benchmark::State& state) {
  const std::string database = DurableCluster().NewDatabase();
  std::vector<std::unique_ptr<ChildProcess>> programs;
  std::vector<std::string> urls;
  for (int i = 0; i < state.range(0); ++i) {
    // Port 0 lets the system pick a free port, so several programs can run side by side.
    programs.push_back(std::make_unique<ChildProcess>(std::vector<std::string>{
        ProgramFolder() + "/velmo-server", "serve", "--db", database, "--listen", "127.0.0.1:0",
        "--sign-table", SourcePath("content/tables/Sign.json"), "--allow-platform-logins"}));
    const std::string line = programs.back()->ReadLine();
    urls.push_back(line.substr(line.find("http://")));
  }
  Players players;
  // Dealt out in turn: with 4 programs, player 5 goes to program 1, and each load thread's 16
  // neighbouring players reach all four, 4 on each.
  for (int i = 0; i < kPlayers; ++i) players.emplace_back(urls[i % urls.size()]).Enter(std::to_string(i));
  Load(state, players, kUploadsEach, Upload, [](const ProtocolClient& player) {
    if (player.Receive<RetUploadArchive>().State != 0) Fail("an upload was refused");
  });
}
BENCHMARK(UploadsThroughServerPrograms)
    ->UseRealTime()
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(kPlayers* kUploadsEach);

}  // namespace
}  // namespace velmo
