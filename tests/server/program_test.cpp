/*
 * Runs the real velmo-server as a child process and tests what needs a whole program: being
 * killed, crowds of connections, memory use, the add-code command and several servers on one
 * database. RunningServer starts the program and learns its address from the first line it prints;
 * ServerProgram runs one on the fixture's store, and Fleet two on one PostgreSQL database. For the
 * kill tests, Upload starts threads that record the last acknowledged gold, TenEach waits until
 * all are under way, and the archive is then read from a new or surviving server.
 */
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "server/server_test.h"
#include "support/child_process.h"
#include "support/eventually.h"

namespace velmo::server {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

// Raises the soft limit to the hard one, which needs no privilege. This is for the test's own end
// of the sockets; the server that the fixture has already started keeps its limit.
void AllowAllTheFiles() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

// velmo-server itself.
struct RunningServer {
  // Port 0 lets the system choose a free port, so servers can run side by side. Waiting for the
  // printed line also means that nobody connects before the server listens. `url` keeps that line
  // whole, with the words before the address.
  RunningServer(const ServerOptions& options)
      : process({ProgramFolder() + "/velmo-server", "serve", "--db", options.database, "--listen",
                 "127.0.0.1:0", "--sign-table", options.signTable, "--allow-platform-logins"}),
        url(process.ReadLine()) {
    EXPECT_THAT(url, testing::MatchesRegex("listening on http://127.0.0.1:[0-9]+"));
  }

  ProtocolClient Connect(std::optional<Identity> identity = {}) const {
    ProtocolClient client(url);
    if (identity) client.identity = *identity;
    return client;
  }

  // Must stay ahead of `url`, whose initializer reads from the process.
  ChildProcess process;
  std::string url;
};

// velmo-server, on the fixture's files or database.
struct ServerProgram : ServerTest {
  ServerProgram() {
    // The fixture has a server of its own running; it has to end before the program takes over the
    // same store.
    server.reset();
    Start();
  }

  // Replaces the previous RunningServer, if there is one, and reads `options` afresh.
  void Start() { running.emplace(options); }

  int Shell(const std::string& arguments) const {
    return std::system((ProgramFolder() + "/velmo-server " + arguments).c_str());
  }

  std::optional<RunningServer> running;
};

struct Uploader {
  Identity identity;
  std::atomic<int> acknowledged;
};

// Each uploads ever more gold until its server stops answering.
std::vector<std::jthread> Upload(std::span<Uploader> uploaders, const RunningServer& server) {
  std::vector<std::jthread> threads;
  for (Uploader& uploader : uploaders) {
    ProtocolClient client = server.Connect();
    client.Enter(fmt::format("uploader {}", &uploader - uploaders.data()));
    uploader.identity = client.identity;
    threads.emplace_back([&uploader, client = std::move(client)] {
      // Once the server is killed, Ask throws. That is the expected end of the loop, and an
      // exception leaving the thread would end the whole test program.
      try {
        for (int gold = 1; client.Ask(ReqUploadArchive{PlayerData{.Gold = gold}}).State == 0; ++gold)
          uploader.acknowledged = gold;
      } catch (const Error&) {
      }
    });
  }
  return threads;
}

bool TenEach(std::span<const Uploader> uploaders) {
  return Eventually([&] {
    return std::ranges::all_of(uploaders,
                               [](const Uploader& uploader) { return uploader.acknowledged >= 10; });
  });
}

TEST_P(ServerProgram, EveryAcknowledgedUploadSurvivesAKill) {
  std::array<Uploader, 8> uploaders;
  std::vector<std::jthread> threads = Upload(uploaders, *running);
  // Kept for later instead of asserted here: the uploaders stop when the server does, so returning
  // before the kill would wait for threads that go on uploading.
  const bool allUnderWay = TenEach(uploaders);
  running->process.Kill();
  threads.clear();
  ASSERT_TRUE(allUnderWay) << "not every uploader had ten uploads acknowledged in time";

  Start();
  for (const Uploader& uploader : uploaders) {
    // The kill may fall between storing an upload and answering it. With 12 acknowledged, the
    // archive may hold 12 or 13, but 11 would be a lost upload.
    EXPECT_THAT(running->Connect(uploader.identity).Ask(ReqArchive{}).Data->Gold - uploader.acknowledged,
                AnyOf(0, 1));
  }
}

TEST_P(ServerProgram, AThousandIdleAndDrippingConnectionsHoldNobodyUp) {
  AllowAllTheFiles();
  // A third of the connections send nothing, a third part of a method, and a third a full head
  // with 1 byte of the 99 announced. The `S` sent later continues each of them and completes none.
  const char* const beginnings[] = {"", "PO", "POST /LogicServer/l HTTP/1.1\r\nContent-Length: 99\r\n\r\nx"};
  std::vector<Socket> crowd;
  for (int i = 0; i < 1000; ++i)
    crowd.emplace_back(Socket::Connect(PortOf(running->url))).Send(beginnings[i % 3]);
  ProtocolClient client = running->Connect();
  client.Enter("ann");
  for (const Socket& dripping : crowd) dripping.Send("S");
  EXPECT_EQ(client.Ask(ReqArchive{}).State, 0);
}

TEST_P(ServerProgram, ACodeAddedWhileItRunsCanBeRedeemed) {
  const std::string addCode = "add-code --db '" + options.database + "'";
  // Options may stand on either side of the code, and `--coach` may be repeated.
  EXPECT_EQ(Shell(addCode + " --coach 2 --coach 4 GIFT --diamonds 5 --costume 3"), 0);
  // A code that exists is refused, even without any reward given.
  EXPECT_NE(Shell(addCode + " GIFT"), 0);
  EXPECT_NE(Shell(addCode + " DEBT --diamonds -5"), 0);

  ProtocolClient client = running->Connect();
  client.Enter("ann");
  const RetGetReward reward = client.Ask(ReqGetReward{"GIFT"});
  EXPECT_EQ(reward.Reward, 5);
  EXPECT_THAT(reward.Roles, ElementsAre(2, 4));
  EXPECT_THAT(reward.Coats, ElementsAre(3));
}

// "VmRSS:" for what it holds in memory, "VmData:" for what it has asked for.
std::int64_t MemoryBytes(int process, std::string_view field = "VmRSS:") {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    // The kernel gives these fields in kB, so a value of 2048 becomes 2048 << 10 = 2,097,152
    // bytes. The number ends at the unit, where stoll stops.
    if (line.starts_with(field)) return std::stoll(line.substr(field.size())) << 10;
  }
  // Reached when the process is gone or has no such field.
  return 0;
}

// Requests that announce a large body and never end it.
TEST_P(ServerProgram, HalfSentRequestsHoldOnlyWhatArrivedAndGiveItBack) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer keeps what is freed";
#endif
  AllowAllTheFiles();
  ProtocolClient client = running->Connect();
  client.Enter("ann");
  const int id = running->process.Id();
  const auto most = [&](std::string_view field,
                        std::int64_t before) {  // over the time it takes to read it all
    std::int64_t most = 0;
    // Samples for about a second, since a single reading could miss the peak.
    for (int i = 0; i < 100; ++i, usleep(10'000)) most = std::max(most, MemoryBytes(id, field) - before);
    return most;
  };
  const std::int64_t before = MemoryBytes(id);
  const std::int64_t asked = MemoryBytes(id, "VmData:");
  const std::string head = "POST /LogicServer/l HTTP/1.1\r\nContent-Length: 65536\r\n\r\n";
  {
    std::vector<Socket> announcers;
    for (int i = 0; i < 1000; ++i)
      announcers.emplace_back(Socket::Connect(PortOf(running->url))).Send(head + "x");
    // Measured by VmData because memory that is reserved but not yet written does not show in
    // VmRSS. The bound leaves about 16 KiB for each connection.
    EXPECT_LT(most("VmData:", asked), 16 << 20) << "1,000 announcements of 64 KiB would take 64 MiB";
  }
  {
    std::vector<Socket> senders;
    for (int i = 0; i < 2000; ++i) {
      // One byte short of the announced 65,536, so that no request is ever complete.
      senders.emplace_back(Socket::Connect(PortOf(running->url))).Send(head + std::string(65535, 'x'));
    }
    // Data waiting in the kernel's socket buffers is not part of VmRSS, so this measures what the
    // server itself has taken in.
    EXPECT_LT(most("VmRSS:", before), 48 << 20)
        << "all but the last byte of 2,000 bodies of 64 KiB is 128 MiB";
    // Asked while the senders are still connected: an ordinary player must be served among them.
    EXPECT_EQ(client.Ask(ReqArchive{}).State, 0);
  }
  // The sockets closed at the end of the block, and the server needs a moment to notice and free
  // what it held.
  EXPECT_TRUE(Eventually([&] { return MemoryBytes(id) - before < (8 << 20); }))
      << MemoryBytes(id) - before << " bytes more than before";
}

VELMO_ON_BOTH_STORES(ServerProgram);

// Several servers on one PostgreSQL database.
struct Fleet : testing::Test {
  Fleet() {
    ReplaceFile(options.signTable, R"([{"id": 1, "getCoachId": 1, "diamondReward": 30}])");
    for (int i = 0; i < 2; ++i) servers.emplace_back(std::make_unique<RunningServer>(options));
  }

  const RunningServer& A() const { return *servers[0]; }
  const RunningServer& B() const { return *servers[1]; }

  // The order matters: `options` takes its path from the folder, and the servers, declared last,
  // go first.
  TemporaryFolder folder;
  ServerOptions options{.database = SharedCluster().NewDatabase(), .signTable = folder / "Sign.json"};
  std::vector<std::unique_ptr<RunningServer>> servers;
};

// Has all the requests out, each to the next server in turn, before it reads the first reply, and counts the
// successes.
template <class Request>
int RaceAcross(const std::vector<const RunningServer*>& servers, const std::vector<Identity>& players,
               const Request& request) {
  // The number of clients made so far picks the server, so two servers get the players in turn: A,
  // B, A, B.
  std::vector<ProtocolClient> clients;
  for (const Identity& player : players)
    clients.push_back(servers[clients.size() % servers.size()]->Connect(player));
  for (const ProtocolClient& client : clients) client.Send(request);
  return std::ranges::count_if(clients, [](const ProtocolClient& client) {
    return client.Receive<typename Request::Reply>().State == 0;
  });
}

TEST_F(Fleet, AccountsSessionsAndRacesAreTheSameOnEveryServer) {
  EXPECT_EQ(A().Connect().Register("robert", "password"), 0);
  ProtocolClient first = B().Connect();
  EXPECT_EQ(first.LogIn("robert", "password"), 0);
  EXPECT_EQ(A().Connect(first.identity).Ask(ReqArchive{}).State, 0)
      << "a token made by one is good on the other";

  ProtocolClient second = A().Connect();
  EXPECT_EQ(second.LogIn("robert", "password"), 0);
  // B issued this token itself, yet must refuse it as soon as A has made a newer session. A server
  // cannot rely on its own memory of a session.
  EXPECT_EQ(B().Connect(first.identity).Refusal(ReqArchive{}), MsgErrorCode::ErrorCode_Account);
  EXPECT_EQ(B().Connect(first.identity).Ask(ReqUploadArchive{PlayerData{}}).State, 1);

  const std::vector<const RunningServer*> both{&A(), &B()};
  EXPECT_EQ(RaceAcross(both, std::vector(16, second.identity), ReqSeavenDay{}), 1);
  EXPECT_EQ(std::system(fmt::format("{}/velmo-server add-code --db '{}' RACE --diamonds 1", ProgramFolder(),
                                    options.database)
                            .c_str()),
            0);
  std::vector<Identity> players;
  for (int i = 0; i < 8; ++i) {
    ProtocolClient player = both[i % 2]->Connect();
    player.Enter(std::to_string(i));
    players.push_back(player.identity);
  }
  EXPECT_EQ(RaceAcross(both, players, ReqGetReward{"RACE"}), 1);

  ProtocolClient onA = A().Connect(second.identity);
  ProtocolClient onB = B().Connect(second.identity);
  onA.uploadNumber = "2";
  // The lower number goes to the other server, which has to know that A has already taken number
  // 2.
  onB.uploadNumber = "1";
  EXPECT_EQ(onA.Ask(ReqUploadArchive{PlayerData{.Gold = 2}}).State, 0);
  EXPECT_EQ(onB.Refusal(ReqUploadArchive{PlayerData{.Gold = 1}}), MsgErrorCode::ErrorCode_Data);
  EXPECT_EQ(onB.Ask(ReqArchive{}).Data->Gold, 2);
}

TEST_F(Fleet, GuessesAreCountedOnEveryServer) {
  A().Connect().Register("robert", "password");
  const double start = SteadySeconds();
  // A gets three of the guesses and B two. Counted separately, all five would be within the three
  // free attempts and none would wait.
  for (int guess = 0; guess < 5; ++guess)
    EXPECT_EQ(servers[guess % 2]->Connect().LogIn("robert", "guess guess"), 6);
  EXPECT_GE(SteadySeconds() - start, 0.75) << "three, two more waiting 0.25 and 0.5 seconds";
}

TEST_F(Fleet, WhatAKilledServerAcknowledgedIsOnTheOther) {
  std::array<Uploader, 8> uploaders;
  std::vector<std::jthread> threads = Upload(uploaders, A());
  const bool allUnderWay = TenEach(uploaders);
  // Killed before the assertion for the same reason as above: the uploaders run until A stops
  // answering.
  servers[0]->process.Kill();
  threads.clear();
  ASSERT_TRUE(allUnderWay) << "not every uploader had ten uploads acknowledged in time";
  for (const Uploader& uploader : uploaders) {
    EXPECT_THAT(B().Connect(uploader.identity).Ask(ReqArchive{}).Data->Gold - uploader.acknowledged,
                AnyOf(0, 1));
  }
}

TEST(FleetProgram, ADatabaseThatCannotBeReachedEndsItInOneLineWithoutItsPassword) {
  const TemporaryFolder folder;
  // The host is an empty folder without a socket in it, so connecting fails at once, with a
  // password in the URI that could show up in the message.
  const std::string uri = "postgresql:///velmo?host=" + folder.Path() + "&user=velmo&password=hunter22";
  // Both commands end in `--db`, so that the quoted URI can follow as its value.
  for (const std::string command : {"serve --listen 127.0.0.1:0 --db", "add-code CODE --db"}) {
    const int status = std::system(fmt::format("{}/velmo-server {} '{}' >{} 2>{}", ProgramFolder(), command,
                                               uri, folder / "out", folder / "errors")
                                       .c_str());
    EXPECT_NE(status, 0);
    const std::string errors = ReadFile(folder / "errors").value();
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    EXPECT_THAT(errors, testing::HasSubstr("cannot reach the database postgresql://velmo@"));
    EXPECT_THAT(errors, testing::Not(testing::HasSubstr("hunter22")));
    EXPECT_EQ(ReadFile(folder / "out").value(), "");
  }
}

}  // namespace
}  // namespace velmo::server
