/*
 * Plays whole exchanges between the client and a real server and checks three sides of them: what
 * the go-between received, what the callbacks were told and what the player's data became. The
 * later tests cover the request layer itself, with its time limit, spacing and refusal of repeats,
 * and the cache above it, which keeps failed requests and sends them with later traffic. The
 * fixture's clock waits for answers, so times are exact unless a test holds a request back.
 */
#include "core/utility/lorvan_utility.h"
#include "data/player/day_key.h"
#include "data/player/sign_model.h"
#include "online/net/client_test.h"
#include "online/net/http_client.h"

namespace velmo {
namespace {

using PlayerUtility::GetInt;
using Requests = ClientTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST_F(Requests, TheWholeRoadFromTheNoticeToASignIn) {
  std::string notice;
  net->HttpReqNotice([&](int, const std::string& text) { notice = text; });
  net->HttpReqVersionInfo([] {});
  RunSeconds(0.5);
  // The server is configured with a backslash and an "n", which arrive as a real line break.
  EXPECT_EQ(notice, "one\ntwo");
  EXPECT_FALSE(net->IsNeedUpgradeNewVersion);
  EXPECT_THAT(PlayerDataManager::Instance().qqInfoDic, ElementsAre(QQInfo{"a link", 1}));

  EXPECT_EQ(Await<int>([&](auto done) { net->HttpReqRegisterUser("robert", "open sesame", "", 0, done); }),
            0);
  // A login state other than 0 ends LogIn before the role login is tried.
  EXPECT_EQ(LogIn("robert", "wrong one"), 6);
  ASSERT_EQ(LogIn("robert", "open sesame"), 0);
  EXPECT_EQ(between.Count(ReqServerList::kCmd), 1);
  EXPECT_EQ(ViewCommonElement::currentData().size(), 8);
  const int welcome = GetInt("Diamond");

  RunSeconds(25);
  EXPECT_EQ(between.Count(ReqHeartBeat::kCmd), 3);
  EXPECT_GT(net->RoomSrvNowTimeHttp, 0);

  Earn(77);
  // Spoils the local value after the save. The upload carries the 77 of the moment of saving and
  // goes before the download, which brings it back.
  PlayerUtility::SetInt("Gold", 0);
  EXPECT_EQ(Download()->State, 0);
  EXPECT_EQ(GetInt("Gold"), 77);

  server::Store(folder / "server.db").Run([](auto& records) {
    records.AddCode("GIFT", {5, {3}, {2}, true});
  });
  EXPECT_EQ(
      Await<RetGetReward>([](auto done) { NetMgr::LogicHttp().HttpReqGetReward("GIFT", done); })->Reward, 5);
  EXPECT_EQ(GetInt("Diamond"), welcome + 5);
  // The code gave clothes 3 and coach 2, so neither may still be locked.
  EXPECT_EQ(GetInt("Clothes3Locked") + GetInt("Coach2Locked"), 0);
  EXPECT_EQ(LorvanUtility::TestAuthorize(), 1);

  const SignInInfo signIn = SignIn().value();
  EXPECT_GT(signIn.addDiamond, 0);
  EXPECT_EQ(GetInt("Diamond"), welcome + 5 + signIn.addDiamond);
  EXPECT_EQ(SignModel::Instance().SignCount(), 1);
  EXPECT_EQ(SignIn()->State, 1);
  EXPECT_EQ(signIns, 1);  // the refused one is no sign-in

  // Back at zero, so as many loading masks were taken down as were put up.
  EXPECT_EQ(masks, 0);
  EXPECT_THAT(log.Take(LogLevel::Info), Each(Not(AnyOf(HasSubstr("sesame"), HasSubstr(net->Token)))));
}

TEST_F(Requests, TheServersAreToldTheChannelTheVersionAndTheStartOfTheSignIn) {
  // Has to be set before the first request, since the notice and version requests carry it too.
  Service<NetSettings>().spId = 7;
  net->HttpReqNotice([](int, const std::string&) {});
  net->HttpReqVersionInfo([] {});
  RunSeconds(0.5);
  EXPECT_EQ(Await<int>([&](auto done) { net->HttpReqRegisterUser("robert", "open sesame", "", 0, done); }),
            0);
  ASSERT_EQ(LogIn("robert", "open sesame"), 0);
  ASSERT_TRUE(SignIn());

  EXPECT_EQ(between.Last<ReqNotice>().SpId, 7);
  EXPECT_EQ(between.Last<ReqVersionInfo>().SpId, 7);
  const ReqRegisterUser registration = between.Last<ReqRegisterUser>();
  EXPECT_EQ(registration.SpId, 7);
  // Written out as a number, like the start time below, so that a change in what the client sends
  // fails here.
  EXPECT_EQ(registration.Version, 20240503);
  const ReqLogin login = between.Last<ReqLogin>();
  EXPECT_EQ(login.SpId, 7);
  EXPECT_EQ(login.Version, 20240503);
  EXPECT_EQ(login.Sex, 1);
  EXPECT_EQ(login.HeadUrl, "velmo");
  EXPECT_EQ(between.Last<ReqSeavenDay>().SignStartTime, 1'643'040'000);
}

TEST_F(Requests, TheChatGroupFileIsAskedForUntilItComesEvenAcrossALogin) {
  // The file request is no frame and gets a 500, while the version request beside it passes.
  between.BreakFile();
  net->HttpReqVersionInfo([] {});
  RunSeconds(0.5);
  EXPECT_EQ(Await<int>([&](auto done) { net->HttpReqRegisterUser("robert", "open sesame", "", 0, done); }),
            0);
  ASSERT_EQ(LogIn("robert", "open sesame"), 0);
  EXPECT_THAT(PlayerDataManager::Instance().qqInfoDic, IsEmpty());

  between.Mend();
  RunSeconds(0.5);
  EXPECT_THAT(PlayerDataManager::Instance().qqInfoDic, ElementsAre(QQInfo{"a link", 1}));
}

TEST_F(Requests, OneChatGroupDownloadRunsHoweverOftenTheVersionIsAnswered) {
  between.BreakFile();
  for (int ask = 0; ask < 3; ++ask) {
    net->HttpReqVersionInfo([] {});
    RunSeconds(0.3);
  }
  between.Mend();
  RunSeconds(1);
  // If each version answer began its own download, several would be waiting at the mending and
  // more than one file would go out.
  EXPECT_EQ(between.FilesGiven(), 1);
}

TEST_F(Requests, ALoginEndsSilentlyWhenANewerGameIsDemanded) {
  between.Answer(ReqLogin::kCmd, {.body = WriteReply(RetLogin{.UserId = 5,
                                                              .Token = "t",
                                                              .LogicSvrUrl = "",
                                                              .Version = Protocol::kClientVersion + 1,
                                                              .Url = "there"})});
  // The callback is not run at all, so LogIn gives up after its two seconds. The user id 5 from
  // the reply is not taken over either.
  EXPECT_EQ(LogIn("ann"), std::nullopt);
  EXPECT_TRUE(net->IsNeedUpgradeNewVersion);
  EXPECT_EQ(PlayerDataManager::Instance().updateUrl, "there");
  EXPECT_EQ(net->UId, 0);
}

TEST_F(Requests, EachKindOfReplyHasItsOutcome) {
  using enum HttpSendCode;
  const std::string good = WriteReply(RetNotice{7, "text"});
  // The last column tells what the handler saw: the parsed text, "empty" for a null reply, or no
  // call. Success therefore does not promise a reply: twenty stray bytes give null, and a server
  // error skips the handler. A cut or unreadable frame counts as TimeOut, and a bad status
  // outweighs a good body.
  const std::tuple<server::HttpResponse, HttpSendCode, const char*> cases[] = {
      {{.body = good + "more"}, Success, "text"},
      {{.body = std::string(20, 'x')}, Success, "empty"},
      {{.body = WriteReply(RetError{MsgErrorCode::ErrorCode_Server, ""})}, Success, "not called"},
      {{.body = good.substr(0, 19)}, TimeOut, "not called"},
      {{.body = good.substr(0, 22)}, TimeOut, "not called"},
      {{.body = WriteFrame(ReplyFrame{RetNotice::kCmd, "\x07"})}, TimeOut, "not called"},
      {{.status = 503, .body = good}, Error, "not called"},
  };
  for (const auto& [response, outcome, handed] : cases) {
    between.Answer(ReqNotice::kCmd, response);
    std::string seen = "not called";
    const HttpCall call(ReqNotice{},
                        [&](const RetNotice* reply) { seen = reply ? *reply->Notice : "empty"; });
    EXPECT_EQ(Await<HttpSendCode>([&](auto done) { HttpClient::Request({between.Url()}, call, done); }),
              outcome);
    EXPECT_EQ(seen, handed);
    EXPECT_EQ(masks, 0);
  }
  // One complaint for the seven replies together, so damaged replies and bad statuses do not raise
  // it.
  EXPECT_EQ(serverComplaints, 1);
}

// The line is every header of the last login reply; a login that gets no reply leaves it.
TEST_F(Requests, ALoginReplyReplacesTheCookieLineAndAFailedLoginLeavesIt) {
  EXPECT_EQ(HttpClient::SelfCookie(), "");
  // A refusal is still a reply, so it replaces the line just as a success would. The content type
  // serves as the mark that tells the replies apart.
  const std::string refusal = WriteReply(RetLogin{.State = 3, .Token = "", .LogicSvrUrl = "", .Url = ""});
  for (const char* type : {"text/first", "text/second"}) {
    between.Answer(ReqLogin::kCmd, {.body = refusal, .contentType = type});
    EXPECT_EQ(LogIn("ann"), 3);
    EXPECT_THAT(HttpClient::SelfCookie(), HasSubstr(EscapeUrl(type)));
  }
  // Status 500 counts as no reply, so the second mark has to stay.
  between.Break(ReqLogin::kCmd);
  EXPECT_EQ(LogIn("ann"), std::nullopt);
  EXPECT_THAT(HttpClient::SelfCookie(), HasSubstr(EscapeUrl("text/second")));
  between.Mend();
  EXPECT_EQ(LogIn("ann", "no such"), 4);
  EXPECT_THAT(HttpClient::SelfCookie(), Not(HasSubstr("second")));
  // Two refusals, the broken one and the last, which the real server answered.
  EXPECT_EQ(between.Count(ReqLogin::kCmd), 4);
}

TEST_F(Requests, AnUnansweredRequestRefusesItsRepeatAndTimesOut) {
  std::vector<HttpSendCode> outcomes;
  between.Hold(ReqNotice::kCmd);
  for (int i = 0; i < 2; ++i) {
    HttpClient::Request({between.Url()}, {ReqNotice{}, [](auto*) {}},
                        [&](HttpSendCode code) { outcomes.push_back(code); });
  }
  RunUntilHeld();
  // With the 0.2 seconds of RunUntilHeld this makes 9.7, just before the mask goes. The next step
  // reaches 10.2, where the mask is gone but no outcome is told yet, and the last reaches 11.2.
  RunSeconds(9.5);
  EXPECT_EQ(masks, 1);
  RunSeconds(0.5);
  EXPECT_EQ(masks, 0);
  EXPECT_TRUE(outcomes.empty());
  RunSeconds(1);
  // The repeat is turned away inside the client, as the count of one shows, yet its outcome comes
  // after that of the first.
  EXPECT_THAT(outcomes, ElementsAre(HttpSendCode::TimeOut, HttpSendCode::RepeatLose));
  EXPECT_EQ(between.Count(ReqNotice::kCmd), 1);
}

TEST_F(Requests, PostsLeaveATenthOfASecondApart) {
  std::vector<double> replies;
  for (const char* path : {"/a", "/b", "/c"}) {
    HttpClient::Request({between.Url() + path, {.token = net->Token}},
                        {ReqNotice{}, [&](auto*) { replies.push_back(Time::Real()); }});
  }
  RunSeconds(1);
  ASSERT_EQ(replies.size(), 3);
  // Six frames last 0.1 s and fall just short, seven last 0.117 s. Two gaps make 14 frames, or
  // 0.233 s.
  EXPECT_NEAR(replies[2] - replies[0], 2 * 7 / 60.0, 0.001) << "seven frames are the first to last 0.101 s";
}

TEST_F(Requests, TheCacheTreatsAFailureByItsPolicy) {
  using enum HandleSendFailType;
  EXPECT_EQ(Download(), std::nullopt);
  EXPECT_EQ(between.Count(ReqArchive::kCmd), 0) << "nothing is sent before the role login";

  Enter("ann");
  // The numbers are the replies seen 2.5 and 12.5 seconds after sending. The second includes the
  // first, so AutoSend with 1 and 1 was answered once.
  for (const auto& [policy, soon, later] :
       {std::tuple(Non, 0, 0), {CheckReSend, 0, 0}, {WaitNextSend, 0, 1}, {AutoSend, 1, 1}}) {
    int replies = 0;
    // A heartbeat sends what waits in the cache. Making one now, before the break, keeps the next
    // out of the first check, so that WaitNextSend shows 0 there and 1 later.
    NetMgr::LogicHttp().ReqHeartBeat();
    between.Break(ReqArchive::kCmd);
    NetMgr::LogicHttp().HttpSendCache({ReqArchive{}, [&](auto*) { ++replies; }}, policy);
    RunSeconds(0.5);
    between.Mend();
    RunSeconds(2);
    EXPECT_EQ(replies, soon);
    RunSeconds(10);
    EXPECT_EQ(replies, later);
  }
}

TEST_F(Requests, TheCacheSendsTheNewestFirstAndThoseWaitingAfterIt) {
  using enum HandleSendFailType;
  Enter("ann");
  std::string order;
  const auto send = [&](auto request, char name) {
    NetMgr::LogicHttp().HttpSendCache({request, [&order, name](auto*) { order += name; }}, WaitNextSend);
  };
  between.Break(ReqArchive::kCmd);
  between.Break(ReqGetReward::kCmd);
  send(ReqArchive{}, 'A');
  send(ReqGetReward{"none"}, 'B');
  // Gives both requests time to fail, so that they are waiting when C comes.
  RunSeconds(2);
  EXPECT_EQ(order, "");
  between.Mend();
  send(ReqSeavenDay{kSignStartTime}, 'C');
  RunSeconds(1);
  // C goes first as the newest, and its success lets the waiting ones follow, again newest first.
  EXPECT_EQ(order, "CBA");
}

// The cache lets the refused one go, so that no later heartbeat sends it after all.
TEST_F(Requests, ASecondDownloadWhileTheFirstIsOutIsRefusedAndForgotten) {
  Enter("ann");
  int replies = 0;
  between.Hold(ReqArchive::kCmd);
  // The first is held, so the second meets a request of its kind still under way and is refused.
  for (int i = 0; i < 2; ++i) NetMgr::LogicHttp().HttpReqArchive([&](const HttpInfo&) { ++replies; });
  RunUntilHeld();
  between.Release();
  // The clock waits for the answers again: a loaded machine could otherwise send three heartbeats before the
  // released answer is read.
  host.waitsForWeb = true;
  // Three heartbeats, however long the machine takes to answer them, have had their chance to send it.
  for (int waited = 0; waited < 120 && between.Count(ReqHeartBeat::kCmd) < 3; waited += 5) RunSeconds(5);
  EXPECT_EQ(replies, 1);
  EXPECT_EQ(between.Count(ReqArchive::kCmd), 1);
  // Shows that the loop above ended through the heartbeats and not through its limit of 120
  // seconds, without which the counts would prove little.
  EXPECT_GE(between.Count(ReqHeartBeat::kCmd), 3);
}

TEST_F(Requests, AFalteringHeartLogsInAgainAndAStoppedOneSendsNothing) {
  Enter("ann");
  // After 15 seconds without a heartbeat answer the client logs in again, and after 60 it counts
  // as stopped.
  NetMgr::LogicHttp().heart.SetParam(15, 60);
  between.Break(ReqHeartBeat::kCmd);
  RunSeconds(20);
  EXPECT_EQ(Download()->State, 0);
  // One role login from Enter and one from the faltering heart, after which the download works.
  EXPECT_EQ(between.Count(ReqRoleLogin::kCmd), 2);

  RunSeconds(60);
  EXPECT_EQ(Download(), std::nullopt);
  // Still the one download from before the stop: the second was not sent.
  EXPECT_EQ(between.Count(ReqArchive::kCmd), 1);
}

}  // namespace
}  // namespace velmo
