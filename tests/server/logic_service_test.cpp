/*
 * Sends the server game requests through protocol clients and checks both the reply and what a
 * later download returns. The parameterised cases share the fixture's `now`, which they move
 * forward by hand to reach another day, and its `options.database`, which some of them open with a
 * Store of their own to add codes or run work directly. A reply whose State is 0 is a success;
 * other outcomes are a different State or an error code. The last case builds its own Server,
 * stops and starts the shared PostgreSQL cluster under four uploading threads, and compares the
 * last acknowledged upload with the archive.
 */
#include <thread>

#include "engine/base/log.h"
#include "engine/base/steady_clock.h"
#include "server/server_test.h"
#include "support/eventually.h"

namespace velmo::server {
namespace {

using testing::ElementsAre;

struct Archives : ServerTest {
  // Has all the requests out before it reads the first reply, and counts the successes.
  template <class Request>
  int Race(const std::vector<Identity>& players, const Request& request) {
    std::vector<ProtocolClient> clients;
    for (const Identity& player : players) clients.push_back(Connect(player));
    // Sending to all before any reply is read lets the requests overlap at the server; asking one
    // client after another would put them in order and test no race.
    for (const ProtocolClient& client : clients) client.Send(request);
    return std::ranges::count_if(clients, [](const ProtocolClient& client) {
      return client.Receive<typename Request::Reply>().State == 0;
    });
  }
};

// A download one second after the upload returns it whole, with UpTime set to the present. A day
// later the upload is still accepted as it stands, and the download after it keeps the 7 diamonds
// but drops DayLoveAd, TaskInfos and both TrainDay fields.
TEST_P(Archives, TheDayTurnsOverAtADownloadAndNeverAtAnUpload) {
  const ProtocolClient ann = Player("ann");
  EXPECT_GT(ann.Ask(ReqRoleLogin{"ann"}).Data->Diamond, 0);
  const PlayerData played{
      .Diamond = 7, .DayLoveAd = 1, .TaskInfos = {{1, 2, 1}}, .TrainDayTime = 60, .TrainDayCount = 3};
  ann.Ask(ReqUploadArchive{played});
  now += 1;
  PlayerData expected = played;
  expected.UpTime = now;
  EXPECT_EQ(Serialize(*ann.Ask(ReqArchive{}).Data), Serialize(expected));

  now += kDay;
  // The upload itself claims the new day's time, and the next download must clear the day's fields
  // all the same. The turn of the day therefore cannot depend on the UpTime that a client sends.
  expected.UpTime = now;
  EXPECT_EQ(ann.Ask(ReqUploadArchive{expected}).State, 0);
  EXPECT_EQ(Serialize(*ann.Ask(ReqArchive{}).Data),
            Serialize(PlayerData{.Diamond = 7, .UpTime = expected.UpTime}));
}

TEST_P(Archives, AnUploadThatWasOvertakenDoesNotLand) {
  ProtocolClient ann = Player("ann");
  ann.uploadNumber = "2";
  ann.Ask(ReqUploadArchive{PlayerData{.Gold = 2}});
  // Number 1 arrives after number 2, as a delayed request would. It must be refused, and the
  // archive must keep the gold of number 2.
  ann.uploadNumber = "1";
  EXPECT_EQ(ann.Refusal(ReqUploadArchive{PlayerData{.Gold = 1}}), MsgErrorCode::ErrorCode_Data);
  EXPECT_EQ(ann.Ask(ReqArchive{}).Data->Gold, 2);

  ann.Enter("ann");
  EXPECT_EQ(ann.Ask(ReqUploadArchive{PlayerData{}}).State, 0) << "a new session counts from the start";
}

TEST_P(Archives, SignInsFollowTheTableOnceADay) {
  const ProtocolClient ann = Player("ann");
  // An upload replaces the archive, so the diamonds a new player starts with are gone and the 30
  // checked below come from the sign-in. Role 5 is there to show that a coach won later is added
  // to the list.
  ann.Ask(ReqUploadArchive{PlayerData{.Roles = {5}}});
  // Sixteen clients with one identity sign in at the same moment, and one of them may succeed.
  EXPECT_EQ(Race(std::vector(16, ann.identity), ReqSeavenDay{}), 1);
  EXPECT_EQ(ann.Ask(ReqArchive{}).Data->Diamond, 30);

  now += kDay;
  const RetSeavenDay coach = ann.Ask(ReqSeavenDay{});
  EXPECT_NE(coach.GotState, 1);
  EXPECT_EQ(coach.Role, 8);
  EXPECT_THAT(coach.Data->Roles, ElementsAre(5, 8));
  // `now` is an atomic, which a matcher cannot copy, so its value is loaded first.
  EXPECT_THAT(coach.SeavenDays, ElementsAre(now - kDay, now.load()));

  // Days may be missed between sign-ins. This is the third one, six days after the first, and it
  // brings the balance from 30 to 130. The fourth, a day later, is refused with State 1 and leaves
  // three days on record.
  now += 5 * kDay;
  const RetSeavenDay owned = ann.Ask(ReqSeavenDay{});
  EXPECT_EQ(owned.GotState, 1);
  EXPECT_EQ(owned.Data->Diamond, 130);

  now += kDay;
  EXPECT_EQ(ann.Ask(ReqSeavenDay{}).State, 1);
  EXPECT_EQ(ann.Ask(ReqRoleLogin{"ann"}).SeavenDays.size(), 3);
}

TEST_P(Archives, ACodeIsRedeemedOnceAndNeverOverflowsTheBalance) {
  // Writes the codes straight into the server's database through a second Store, while the server
  // is running.
  Store(options.database).Run([](Records& records) {
    records.AddCode("RACE", {.diamonds = 1});
    records.AddCode("GIFT", {.diamonds = 50, .costumes = {3}, .coaches = {2}, .testRights = true});
  });
  std::vector<Identity> players;
  for (int i = 0; i < 8; ++i) players.push_back(Player(std::to_string(i)).identity);
  EXPECT_EQ(Race(players, ReqGetReward{"RACE"}), 1);

  const ProtocolClient ann = Player("ann");
  // One below the largest int, so adding the 50 diamonds of GIFT would overflow. The balance must
  // stop at INT_MAX, while the costume, the coach and the test rights are still granted.
  ann.Ask(ReqUploadArchive{PlayerData{.Diamond = INT_MAX - 1}});
  // Codes are case-sensitive: this one is unknown, State 2, whereas a code already used gives
  // State 1.
  EXPECT_EQ(ann.Ask(ReqGetReward{"GIFt"}).State, 2);
  EXPECT_EQ(ann.Ask(ReqGetReward{"GIFT"}).Coin, INT_MAX);
  EXPECT_EQ(ann.Ask(ReqGetReward{"GIFT"}).State, 1);
  const RetArchive after = ann.Ask(ReqArchive{});
  EXPECT_THAT(after.Data->Coats, ElementsAre(3));
  EXPECT_THAT(after.Data->Roles, ElementsAre(2));
  EXPECT_EQ(after.Authorize, 1);
}

TEST_P(Archives, BadInputGetsAnErrorAndChangesNothing) {
  const ProtocolClient ann = Player("ann");
  const std::string before = Serialize(*ann.Ask(ReqArchive{}).Data);
  const std::string upload = WriteRequest(ann.identity, ReqUploadArchive{PlayerData{}});
  // Puts ann's valid identity into the frame, so that a refusal is due to the command or the body
  // and not to a missing login.
  const auto frame = [&](Cmd cmd, std::string body) { return WriteFrame({cmd, ann.identity, body}); };
  const std::string bodies[] = {
      "",
      upload.substr(0, upload.size() - 1),
      upload + "x",
      frame(Cmd{12345}, ""),
      frame(ReqLogin::kCmd, ""),
      frame(ReqHeartBeat::kCmd, "\x07"),
      frame(ReqUploadArchive::kCmd, ""),
      frame(ReqUploadArchive::kCmd, "\x0A\x7F"),
      WriteRequest(ann.identity, ReqUploadArchive{PlayerData{.Diamond = -1}}),
      WriteRequest(ann.identity, ReqUploadArchive{PlayerData{.Gold = -1}}),
      WriteRequest(ann.identity, ReqUploadArchive{PlayerData{.Roles = std::vector(40'000, 1)}}),
  };
  for (const std::string& body : bodies) {
    // A new connection for each body, so that no case depends on what the one before it did to its
    // connection.
    const ProtocolClient client = Connect();
    client.Send(Protocol::kLogicPath, body);
    EXPECT_EQ(client.Receive<RetError>().Code, MsgErrorCode::ErrorCode_Data) << &body - bodies;
  }
  EXPECT_EQ(Serialize(*ann.Ask(ReqArchive{}).Data), before);
}

TEST_P(Archives, WorkThatFailsIsUndoneWithoutHarmToItsNeighbours) {
  LogRecorder log;
  Store store(options.database);
  std::array<std::atomic<int>, 3> outcomes{};  // 1 for committed, 2 for not
  const std::string codes[] = {"before", "fails", "after"};
  for (const std::string& code : codes) {
    const auto work = [code](Records& records) {
      records.AddCode(code, {});
      if (code == "fails") Fail("on purpose");
    };
    // The callback reports from outside this thread's control, hence the atomics. Zero means not
    // reported yet, which is what the wait below looks for.
    store.Submit(work, [&, i = &code - codes](bool committed) { outcomes[i] = committed ? 1 : 2; });
  }
  ASSERT_TRUE(
      Eventually([&] { return std::ranges::none_of(outcomes, [](const auto& o) { return o == 0; }); }));
  store.Run([](Records& records) {
    EXPECT_TRUE(records.FindCode("before") && !records.FindCode("fails") && records.FindCode("after"));
  });
  EXPECT_EQ(std::vector<int>(outcomes.begin(), outcomes.end()), std::vector({1, 2, 1}));
  EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre("on purpose"));
}

VELMO_ON_BOTH_STORES(Archives);

// While the database is away, uploads are answered that the server cannot serve them, and change nothing;
// once it is back, the server has reconnected by itself.
TEST(PostgresStore, ADatabaseRestartedUnderLoadLosesNothingAcknowledged) {
  const TemporaryFolder folder;
  ReplaceFile(folder / "Sign.json", "[]");
  std::optional<Server> server(std::in_place, ServerOptions{.database = SharedCluster().NewDatabase(),
                                                            .signTable = folder / "Sign.json",
                                                            .allowPlatformLogins = true,
                                                            .threads = 2});
  struct Uploader {
    Identity identity;
    std::atomic<int> acknowledged = 0;
    std::atomic<int> unavailable = 0;
    std::atomic<int> acknowledgedAfter = 0;  // the restart
  };
  std::array<Uploader, 4> uploaders;
  std::atomic<bool> restarted = false;
  std::atomic<bool> stop = false;
  std::atomic<int> wrong = 0;
  // Declared after all that the threads use, so that on any return they are joined before those
  // variables go.
  std::vector<std::jthread> threads;
  for (Uploader& uploader : uploaders) {
    ProtocolClient client(server->Url());
    client.Enter(std::to_string(&uploader - uploaders.data()));
    uploader.identity = client.identity;
    threads.emplace_back([&, client = std::move(client)] {
      // If the first ASSERT below fails, the test returns without setting `stop` and joins the
      // threads on its way out. This limit is what ends them then.
      const double end = SteadySeconds() + 30;
      for (int gold = 1; !stop && SteadySeconds() < end; ++gold) {
        client.Send(ReqUploadArchive{PlayerData{.Gold = gold}});
        const ReplyFrame reply = ReadReplyFrame(client.Receive()).value();
        if (reply.cmd == RetUploadArchive::kCmd && Deserialize<RetUploadArchive>(reply.body).State == 0) {
          // Gold rises with refused uploads too, so this is the last value accepted and not a
          // count: after 20 accepted and 30 refused, the next success stores 51.
          uploader.acknowledged = gold;
          // Adds 1 once the restart is over and 0 before it.
          uploader.acknowledgedAfter += restarted;
        } else if (reply.cmd == RetError::kCmd &&
                   Deserialize<RetError>(reply.body).Code == MsgErrorCode::ErrorCode_Server) {
          ++uploader.unavailable;
          usleep(1000);
        } else {
          ++wrong;
        }
      }
    });
  }
  ASSERT_TRUE(Eventually(
      [&] { return std::ranges::all_of(uploaders, [](auto& u) { return u.acknowledged >= 10; }); }));
  SharedCluster().Stop();
  // An EXPECT, because an ASSERT would return here and leave the shared cluster stopped for the
  // tests that follow.
  EXPECT_TRUE(
      Eventually([&] { return std::ranges::all_of(uploaders, [](auto& u) { return u.unavailable > 0; }); }));
  SharedCluster().Start();
  restarted = true;
  EXPECT_TRUE(Eventually([&] {
    return std::ranges::all_of(uploaders, [](auto& u) { return u.acknowledgedAfter >= 10; });
  })) << "the server has not reconnected";
  stop = true;
  // Joins the threads, each of which has read the reply to its last request. No upload is left in
  // flight, so the gold can be compared exactly below.
  threads.clear();
  EXPECT_EQ(wrong, 0);
  for (const Uploader& uploader : uploaders) {
    ProtocolClient client(server->Url());
    client.identity = uploader.identity;
    EXPECT_EQ(client.Ask(ReqArchive{}).Data->Gold, uploader.acknowledged);
  }
}

}  // namespace
}  // namespace velmo::server
