#include <sys/resource.h>

#include <algorithm>
#include <thread>

#include "server/server_test.h"
#include "support/child_process.h"
#include "support/eventually.h"

namespace velmo::server {
namespace {

// velmo-server itself, on the fixture's files.
struct ServerProgram : ServerTest {
  ServerProgram() {
    server.reset();
    Start();
  }

  void Start() {
    process.emplace(std::vector<std::string>{program, "serve", "--db", options.database, "--listen",
                                             "127.0.0.1:0", "--sign-table", options.signTable,
                                             "--allow-platform-logins"});
    url = process->ReadLine();
    EXPECT_THAT(url, testing::MatchesRegex("listening on http://127.0.0.1:[0-9]+"));
  }

  int Shell(const std::string& arguments) const { return std::system((program + " " + arguments).c_str()); }

  const std::string program = ProgramFolder() + "/velmo-server";
  std::optional<ChildProcess> process;
  std::string url;
};

TEST_F(ServerProgram, EveryAcknowledgedUploadSurvivesAKill) {
  struct Uploader {
    Identity identity;
    std::atomic<int> acknowledged;
  };
  std::array<Uploader, 8> uploaders;
  std::vector<std::jthread> threads;
  for (Uploader& uploader : uploaders) {
    ProtocolClient client(url);
    client.Enter(std::to_string(threads.size()));
    uploader.identity = client.identity;
    threads.emplace_back([&uploader, client = std::move(client)] {
      try {
        for (int gold = 1; client.Ask(ReqUploadArchive{PlayerData{.Gold = gold}}).State == 0; ++gold)
          uploader.acknowledged = gold;
      } catch (const Error&) {
      }
    });
  }
  const bool allUnderWay = Eventually([&] {
    return std::ranges::all_of(uploaders,
                               [](const Uploader& uploader) { return uploader.acknowledged >= 10; });
  });
  process->Kill();
  threads.clear();
  ASSERT_TRUE(allUnderWay) << "not every uploader had ten uploads acknowledged in time";

  Start();
  for (const Uploader& uploader : uploaders) {
    ProtocolClient client(url);
    client.identity = uploader.identity;
    EXPECT_THAT(client.Ask(ReqArchive{}).Data->Gold - uploader.acknowledged, testing::AnyOf(0, 1));
  }
}

TEST_F(ServerProgram, AThousandIdleAndDrippingConnectionsHoldNobodyUp) {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  const char* const beginnings[] = {"", "PO", "POST /LogicServer/l HTTP/1.1\r\nContent-Length: 99\r\n\r\nx"};
  std::vector<Socket> crowd;
  for (int i = 0; i < 1000; ++i) crowd.emplace_back(Socket::Connect(PortOf(url))).Send(beginnings[i % 3]);
  ProtocolClient client(url);
  client.Enter("ann");
  for (const Socket& dripping : crowd) dripping.Send("S");
  EXPECT_EQ(client.Ask(ReqArchive{}).State, 0);
}

TEST_F(ServerProgram, ACodeAddedWhileItRunsCanBeRedeemed) {
  const std::string addCode = "add-code --db " + options.database;
  EXPECT_EQ(Shell(addCode + " --coach 2 --coach 4 GIFT --diamonds 5 --costume 3"), 0);
  EXPECT_NE(Shell(addCode + " GIFT"), 0);
  EXPECT_NE(Shell(addCode + " DEBT --diamonds -5"), 0);

  ProtocolClient client(url);
  client.Enter("ann");
  const RetGetReward reward = client.Ask(ReqGetReward{"GIFT"});
  EXPECT_EQ(reward.Reward, 5);
  EXPECT_THAT(reward.Roles, testing::ElementsAre(2, 4));
  EXPECT_THAT(reward.Coats, testing::ElementsAre(3));
}

}  // namespace
}  // namespace velmo::server
