/*
 * Tests the way from the title page through consent, login and the graphics check to the home
 * page, on each channel and with servers that fail, vanish or answer nonsense. WayIn adds to
 * Scenario a server of its own and the steps up to the login page. Tests that need a special
 * server call Serve first and pass its address to the launch; the others use the server inside the
 * game. Log lines that a test provokes must be taken with Errors, or the fixture fails it at the
 * end.
 */
#include "core/notification.h"
#include "data/config/texts.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "online/net/go_between.h"
#include "scenarios/scenario.h"
#include "server/server.h"
#include "server/store.h"
#include "views/benchmark/fps.h"

namespace velmo {
namespace {

using GlobalDefine::LanguageStr;
using testing::Contains;
using testing::ElementsAre;

// From the title page to the home page, with the login server this game is given.
struct WayIn : Scenario {
  // The server is a member of this class and is destroyed before the base destructor runs.
  // Quitting here lets the game's last upload still find it.
  ~WayIn() override { Quit(); }

  // A server of its own, for what the one inside the game cannot be told.
  std::string Serve(server::ServerOptions options) {
    // The same file each time, so a server started again in the same test still knows its accounts
    // and archives.
    options.database = folder / "server.db";
    options.signTable = SourcePath("content/tables/Sign.json");
    server.emplace(std::move(options));
    return server->Url();
  }

  // To the channel's login page of a first run.
  void ToLoginPage(std::vector<std::string> options) {
    Launch(std::move(options));
    Until([this] { return Shown("AnyKeyBtn"); }, 30);
    // The first dialog asks for the terms and the one after the tap asks about the coaches; each
    // must be answered before the next tap gets through.
    Confirm();
    Tap("AnyKeyBtn");
    Confirm();
    Tap("AnyKeyBtn");
  }

  // Agrees to the terms and makes the account there.
  void RegisterOnTheLoginPage() {
    // Only registers: the player is still on the login page afterwards, with the form filled in
    // and the terms agreed, so that one tap on LoginBtn logs in.
    Until("LoginView", 5);
    Tap("tg_agree");
    Type("UserNameInput", account);
    Type("PassWordInput", password);
    Tap("RegisterBtn");
    AwaitToast(113);
  }

  void AwaitToast(int labelId) {
    // Compares the text as well, since an earlier toast may still be showing.
    Until([&] { return Shown("WindLabel") && Text("WindLabel") == LanguageStr(labelId); }, 15);
  }

  bool Agreed() { return Widget("tg_agree").Get<Toggle>()->IsOn(); }

  // Where a link of the label is, found as a finger would.
  void TapLink(std::string_view label, std::string_view target) {
    // Tries points 4 units apart along the middle of the label until one lies on the wanted link,
    // so the test depends on no fixed position. A link that does not cross the middle line is not
    // found, and the test then fails with the label's name.
    Label& text = *Widget(label).Get<Label>();
    const Spot& spot = text.Where();
    for (float x = spot.box.min.x; x < spot.box.max.x; x += 4) {
      const Vec2 pixel = spot.ToPixel({x, spot.box.Center().y});
      if (text.LinkAt(pixel) != target) continue;
      // The label works in pixels from the bottom left and TapAt in pixels from the top left,
      // hence the turn.
      TapAt({pixel.x, static_cast<float>(host.screenSize.y) - pixel.y});
      return Until([this] { return Shown("PrivacyScrollView") && Shown("ConfirmBtn"); }, 2);
    }
    Fail("{} has no link to {}", label, target);
  }

  // Optional, so that a test can take the server down with reset and bring it back with Serve.
  std::optional<server::Server> server;
};

// Runs the same test once for each login channel.
struct EveryChannel : WayIn, testing::WithParamInterface<const char*> {};

TEST_P(EveryChannel, AFirstRunEndsAtHomeAndTheNextTakesOneTap) {
  LaunchToHome({"--channel", GetParam()});
  EXPECT_EQ(PlayerUtility::GetInt("HasAiGraph"), 1);
  // The id shown at home is compared after the restart: the same text means the same account came
  // back, not a new one.
  const std::string id = Text("IDLabel");

  Launch({"--channel", GetParam()});
  Until([this] { return Shown("AnyKeyBtn"); }, 30);
  EXPECT_EQ(Page(), "FirstView");
  Tap("AnyKeyBtn");
  Until("MainView", 10);
  EXPECT_EQ(Text("IDLabel"), id);
}

INSTANTIATE_TEST_SUITE_P(Channels, EveryChannel, testing::Values("account", "taptap", "xiaomi"));

struct PlatformChannel : WayIn, testing::WithParamInterface<const char*> {};

// Cancels the platform's dialog and then signs in with the same button, which shows that the page
// did not stay locked by the first try.
TEST_P(PlatformChannel, ACancelledSignInLeavesTheLoginPageWorking) {
  ToLoginPage({"--channel", GetParam()});
  const std::string page = Page();
  if (page == "TapTapLoginView") Tap("tg_agree");
  const std::string button = page == "TapTapLoginView" ? "TapTapLoginBtn" : "XiaoMiLoginBtn";
  Tap(button);
  Until([this] { return Shown("PlatformCancelBtn"); }, 2);
  Tap("PlatformCancelBtn");
  Wait(0.5);
  Tap(button);
  Until([this] { return Shown("PlatformConfirmBtn"); }, 2);
  Tap("PlatformConfirmBtn");
  Until("AiGraphView", 10);
  // Takes whatever the cancelled sign-in logged, since the fixture expects an empty log at the
  // end.
  Errors();
}

INSTANTIATE_TEST_SUITE_P(Channels, PlatformChannel, testing::Values("taptap", "xiaomi"));

TEST_F(WayIn, TheTapTapPageLeadsToAnEmptyAccountFormAndBack) {
  // No channel is given, and the TapTap page is what comes up.
  ToLoginPage({"--language", "en"});
  Until("TapTapLoginView", 5);
  ExpectTidy();
  // The terms are not agreed yet, so the tap brings a toast instead of a sign-in.
  Tap("TapTapLoginBtn");
  EXPECT_EQ(Text("WindLabel"), "Please read and accept the Privacy Policy and the User Agreement first");
  Tap("PassWordLoginBtn");
  Until("LoginView", 1);
  EXPECT_EQ(Widget("UserNameInput").Get<TextInput>()->Text(), "");
  Tap("ReturnBtn");
  Until("TapTapLoginView", 1);
}

TEST_F(WayIn, TheFirstRunAsksForConsentAndTheCoachesUntilAnswered) {
  Launch({"--channel", "account", "--language", "en"});
  RunFrames();
  // With 0 and 4 as its numbers the bar stands at 0.3, not empty.
  Notification::Push(LoadStreamEvent::LoadStreamProgress, 0, 4);
  EXPECT_FLOAT_EQ(Widget("Slider").Get<ProgressBar>()->Value(), 0.3f);
  // Both are up at once: the start button lies under the terms dialog.
  Until([this] { return Shown("AnyKeyBtn") && Shown("ConfirmBtn"); }, 30);
  EXPECT_EQ(Text("TitleLabel"), LanguageStr(9));
  EXPECT_FALSE(Shown("ReturnBtn"));
  ExpectTidy();
  Tap("ConfirmBtn");
  EXPECT_EQ(PlayerUtility::GetInt("Agree"), 1);

  Tap("AnyKeyBtn");
  Until([this] { return Shown("CancelBtn"); }, 2);
  EXPECT_EQ(Text("TitleLabel"), LanguageStr(13));
  EXPECT_FALSE(Shown("ReturnBtn"));
  // Declining is an answer too: it is stored, and the next tap leads to the login page without
  // asking again.
  Tap("CancelBtn");
  EXPECT_EQ(PlayerUtility::GetInt("XP"), 1);
  EXPECT_EQ(Page(), "FirstView");
  Tap("AnyKeyBtn");
  Until("LoginView", 5);
}

TEST_F(WayIn, RegisteringChecksTheFormAndAWrongPasswordLeavesThePageWorking) {
  ToLoginPage({"--channel", "account", "--language", "en"});
  Until("LoginView", 5);
  ExpectTidy();
  // The form refuses a five-letter name by itself, so the toast is there at once and no server is
  // awaited.
  Type("UserNameInput", "short");
  Type("PassWordInput", password);
  Tap("RegisterBtn");
  EXPECT_EQ(Text("WindLabel"), LanguageStr(109));

  Type("UserNameInput", account);
  // The first tap makes the account; the second sends the same name again and is told that with
  // another toast.
  for (const int toast : {113, 110}) {
    Tap("RegisterBtn");
    AwaitToast(toast);
  }
  // Registering above went through without the terms, but logging in does not.
  Tap("LoginBtn");
  EXPECT_EQ(Text("WindLabel"), "Please read and accept the Privacy Policy and the User Agreement first");

  Tap("tg_agree");
  Type("PassWordInput", "not my password");
  Tap("LoginBtn");
  AwaitToast(125);
  // The mask of the failed request has to be down before the form can be used again.
  AwaitServer();
  EXPECT_EQ(Page(), "LoginView");
  Type("PassWordInput", password);
  Tap("LoginBtn");
  Until("AiGraphView", 10);
}

TEST_F(WayIn, ThePasswordCanBeShownAndTheTermsReadAcceptedOrDeclined) {
  ToLoginPage({"--channel", "account"});
  Until("LoginView", 5);
  const TextInput& field = *Widget("PassWordInput").Get<TextInput>();
  // The first tap shows the password and the second hides it, so the field must end as a password
  // field again.
  for (const char* eye : {"show_password", "hide_password"}) {
    Tap("HideOrShowBtn");
    EXPECT_EQ(Widget("Eye").Get<Sprite>()->Name(), eye);
  }
  EXPECT_TRUE(field.password);

  TapLink("lb_xy", "ys");
  EXPECT_EQ(Page(), "PrivacyView");
  ExpectTidy();
  // Accepting on the terms page ticks the box on the login page and declining clears it. Leaving
  // with ReturnBtn, tried last, changes nothing, so the box stays clear.
  Tap("ConfirmBtn");
  EXPECT_TRUE(Agreed());

  TapLink("lb_xy", "yh");
  EXPECT_EQ(Text("TitleLabel"), "用户协议");
  Tap("CancelBtn");
  EXPECT_FALSE(Agreed());
  TapLink("lb_xy", "ys");
  Tap("ReturnBtn");
  EXPECT_EQ(Page(), "LoginView");
  EXPECT_FALSE(Agreed());
  EXPECT_EQ(PlayerUtility::GetInt("PrivateAgree"), 0);
}

TEST_F(WayIn, ANoticeIsShownUntilThePlayerAsksNotToSeeItAgain) {
  // The notice holds a backslash and an n as two characters; the page has to show them as a line
  // break.
  const std::string url = Serve({.notice = "Warm up first.\\nThen train."});
  Launch({"--server", url});
  Until([this] { return Shown("ConfirmBtn"); }, 30);
  EXPECT_EQ(Text("TitleLabel"), LanguageStr(2));
  EXPECT_EQ(Text("ContentLabel"), "Warm up first.\nThen train.");
  Tap("ConfirmBtn");
  Until([this] { return Shown("ConfirmBtn") && Text("TitleLabel") == LanguageStr(9); }, 10);

  // Confirming did not silence the notice, so the second launch shows it again, title 2.
  // Cancelling there does, and the third launch goes straight to the terms, title 9.
  for (const int title : {2, 9}) {
    Launch({"--server", url});
    Until([this] { return Shown("ConfirmBtn"); }, 30);
    EXPECT_EQ(Text("TitleLabel"), LanguageStr(title));
    if (title == 2) Tap("CancelBtn");
  }
}

TEST_F(WayIn, AnOldGameIsSentToTheUpdateAndGoesNoFurther) {
  // One version above the game's own is enough to make it an old game.
  const std::string url =
      Serve({.latestVersion = Protocol::kClientVersion + 1, .updateUrl = "https://fit.example/new"});
  Launch({"--server", url});
  Until([this] { return Shown("ConfirmBtn"); }, 30);
  EXPECT_EQ(Text("TitleLabel"), LanguageStr(5));
  Tap("ConfirmBtn");
  EXPECT_EQ(Text("WindLabel"), LanguageStr(44));
  EXPECT_THAT(host.openedLinks, ElementsAre("https://fit.example/new"));
  // Closing the dialog must not open the way in: two seconds later there is still nothing to tap.
  Tap("ReturnBtn");
  Wait(2);
  EXPECT_FALSE(Shown("AnyKeyBtn"));
}

TEST_F(WayIn, TheTitlePageAsksAgainUntilTheServerIsBack) {
  const std::string url = Serve({});
  // Started only to obtain an address, then taken down, so the game calls a place where nobody
  // answers.
  server.reset();
  Launch({"--server", url});
  AwaitToast(120);
  AwaitToast(120);
  EXPECT_FALSE(Shown("AnyKeyBtn"));
  EXPECT_THAT(Errors(), Contains("网络链接错误！！！"));

  Serve({.listen = url.substr(url.find("//") + 2)});
  Until([this] { return Shown("AnyKeyBtn"); }, 30);
  Errors();
}

// The player is told of a request that comes to nothing, and the page answers the next tap.
TEST_F(WayIn, ALoginThatTheServerNeverAnswersIsToldAndTheNextTapTriesAgain) {
  const std::string url = Serve({});
  ToLoginPage({"--server", url, "--channel", "account"});
  RegisterOnTheLoginPage();

  // The account exists by now; only the login request meets a missing server.
  server.reset();
  Tap("LoginBtn");
  AwaitToast(139);
  EXPECT_EQ(Page(), "LoginView");
  // Same address and same database, so the second tap can succeed with the account made before.
  Serve({.listen = url.substr(url.find("//") + 2)});
  Tap("LoginBtn");
  Until("AiGraphView", 10);
  EXPECT_THAT(Errors(), Contains("网络链接错误！！！"));
}

TEST_F(WayIn, EveryWayARegistrationOrALoginCanComeToNothingIsToldAndLeavesThePageReady) {
  using UserCmd::Cmd;
  GoBetween between;
  // The server gives out the go-between's address as its own, so requests after the login pass
  // through it too. Without that, the role login could not be made to fail.
  between.Start(Serve({.publicUrl = between.Url()}));
  UserCmd::RetLogin hostile{.UserId = 1, .LogicSvrUrl = between.Url()};
  // 70,000 bytes against the 65,535 that two bytes can count: the client has to refuse the token
  // instead of sending it cut short.
  hostile.Token = std::string(70'000, 't');  // more than a request's two-byte length can carry
  // One way to fail: the request that is tampered with, what comes back for it, and the button
  // that sends it.
  struct Case {
    const char* what;
    Cmd cmd;
    std::optional<server::HttpResponse> answer;  // else held until the client gives up
    const char* button;
  };
  const Case cases[] = {
      {"a registration that fails", Cmd::PROTOCOL_ReqRegisterUser, server::HttpResponse{.status = 500},
       "RegisterBtn"},
      {"a login that fails", Cmd::PROTOCOL_ReqLogin, server::HttpResponse{.status = 500}, "LoginBtn"},
      {"an unreadable reply", Cmd::PROTOCOL_ReqLogin, server::HttpResponse{.body = "not a frame"},
       "LoginBtn"},
      {"an empty reply", Cmd::PROTOCOL_ReqLogin, server::HttpResponse{.body = std::string(20, '\0')},
       "LoginBtn"},
      {"a token too long", Cmd::PROTOCOL_ReqLogin, server::HttpResponse{.body = WriteReply(hostile)},
       "LoginBtn"},
      {"a role login that fails", Cmd::PROTOCOL_ReqRoleLogin, server::HttpResponse{.status = 500},
       "LoginBtn"},
      {"the time-out", Cmd::PROTOCOL_ReqLogin, std::nullopt, "LoginBtn"},
  };
  ToLoginPage({"--server", between.Url(), "--channel", "account"});
  RegisterOnTheLoginPage();
  for (const Case& c : cases) {
    // Each case ends in the same toast, so the last one must be gone first or it would be taken
    // for this one's.
    Until([this] { return !Shown("WindLabel"); }, 10);
    if (c.answer) between.Answer(c.cmd, *c.answer);
    if (!c.answer) between.Hold(c.cmd);
    // Counted before the tap. Exactly one more afterwards means that the button worked and the
    // request was not sent twice.
    const int asked = between.Count(c.cmd);
    Tap(c.button);
    AwaitToast(139);
    EXPECT_EQ(between.Count(c.cmd), asked + 1) << c.what;
    EXPECT_EQ(Page(), "LoginView") << c.what;
    // Clears this case's failure, so that the next one fails only at its own request.
    between.Mend();
  }
  between.Release();
  Errors();

  // After all seven failures a plain login still goes through.
  Tap("LoginBtn");
  Until("AiGraphView", 10);
  Quit();  // while the go-between still stands
}

TEST_F(WayIn, RepairForgetsTheSavedLogin) {
  LaunchToHome({"--channel", "account"});
  Launch({"--channel", "account"});
  Until([this] { return Shown("AnyKeyBtn"); }, 30);
  // Repair asks for confirmation first. Afterwards the tap to start leads to the login page
  // instead of straight home, and the name field is empty.
  Tap("FixBtn");
  Confirm();
  EXPECT_EQ(Text("WindLabel"), LanguageStr(119));
  Tap("AnyKeyBtn");
  Until("LoginView", 5);
  EXPECT_EQ(Widget("UserNameInput").Get<TextInput>()->Text(), "");
}

TEST_F(WayIn, WhatWasEarnedBeforeQuittingIsThereAtTheNextLogin) {
  LaunchToHome({"--channel", "account"});
  PlayerUtility::SetInt("Gold", 777);
  // Launching again quits the running game first, and the gold has to survive both the quit and
  // the login that follows.
  Launch({"--channel", "account"});
  Until([this] { return Shown("AnyKeyBtn"); }, 30);
  Tap("AnyKeyBtn");
  Until("MainView", 10);
  EXPECT_EQ(PlayerUtility::GetInt("Gold"), 777);
}

TEST_F(WayIn, ComingBackToTheGameUploadsTheArchive) {
  // Reads the gold straight from the database of the server inside the game, which lies in the
  // data folder; -1 remains if nothing was read.
  const auto gold = [this] {
    int stored = -1;
    server::Store(folder / "data/server.db").Run([&](server::Records& records) {
      stored = records.Archive(records.AccountByName(account)->id).Gold;
    });
    return stored;
  };
  LaunchToHome({"--channel", "account"});
  PlayerUtility::SetInt("Gold", 321);
  host.Post(PauseEvent{true});
  host.Post(PauseEvent{false});
  Wait(1);
  EXPECT_EQ(gold(), 321);
}

TEST_F(WayIn, ProgressFollowsAnAccountToAnotherDataFolder) {
  const std::string url = Serve({});
  LaunchToHome({"--server", url, "--channel", "account"});
  PlayerUtility::SetInt("Gold", 640);

  // The next launch gets an empty data folder, so it goes through the first run's questions again
  // and the 640 can come only from the server.
  adjust = [this](LaunchSettings& settings) { settings.engine.dataFolder = folder / "elsewhere"; };
  ToLoginPage({"--server", url, "--channel", "account"});
  Until("LoginView", 5);
  Tap("tg_agree");
  Type("UserNameInput", account);
  Type("PassWordInput", password);
  Tap("LoginBtn");
  Until("AiGraphView", 10);
  EXPECT_EQ(PlayerUtility::GetInt("Gold"), 640);
}

TEST_F(WayIn, GoldEarnedWhileTheServerIsAwayReachesItAtTheNextLoginAfterAQuit) {
  const std::string url = Serve({});
  const auto goldOnServer = [this] {
    int stored = -1;
    server::Store(folder / "server.db").Run([&](server::Records& records) {
      stored = records.Archive(records.AccountByName(account)->id).Gold;
    });
    return stored;
  };
  LaunchToHome({"--server", url, "--channel", "account"});
  // The archive as it stands before the server goes; the workout must add to it for the rest to
  // mean anything.
  const int before = goldOnServer();
  server.reset();
  Tap("TrainBtn");
  Wait(1);
  Tap("StartTrainBtn");
  Wait(40);
  Tap("ReturnBtn");
  Wait(0.5);
  Tap("ConfirmBtn");
  const int earned = PlayerUtility::GetInt("Gold");
  ASSERT_GT(earned, before);
  // Leaves time for the upload to fail while the game runs; the quit then happens without a server
  // as well.
  Wait(5);
  Quit();
  EXPECT_THAT(Errors(), Contains("网络链接错误！！！"));

  Serve({.listen = url.substr(url.find("//") + 2)});
  Launch({"--server", url, "--channel", "account"});
  Until([this] { return Shown("AnyKeyBtn"); }, 30);
  Tap("AnyKeyBtn");
  Until("MainView", 10);
  // The login must not overwrite the newer gold kept on the device with the server's older
  // archive. Checking both sides shows that the game kept it and that the server then received it.
  EXPECT_EQ(PlayerUtility::GetInt("Gold"), earned);
  EXPECT_EQ(goldOnServer(), earned);
}

TEST_F(WayIn, TheBenchmarkStoresTheFinestLevelThatHoldsAndLetsThePlayerChange) {
  ToLoginPage({"--channel", "account"});
  Until("LoginView", 5);
  // Logs in step by step because LaunchToHome would confirm the graphics check and leave it before
  // it can be looked at.
  LogIn();
  Until("AiGraphView", 10);
  EXPECT_TRUE(Shown("WaitAiLabel"));
  Until([this] { return Shown("ConfirmBtn"); }, 16);
  ExpectTidy();
  // Packs three settings into one number, so that a failure shows them together: 112 is Graphics
  // 1, Shadow 1 and Scene 2.
  EXPECT_EQ(PlayerUtility::GetInt("Graphics") * 100 + PlayerUtility::GetInt("Shadow") * 10 +
                PlayerUtility::GetInt("Scene"),
            112);
  EXPECT_EQ(Text("SceneLabel2"), LanguageStr(136));

  // The player's choice is stored at once, while the label beside it keeps the same text.
  Tap("SceneToggleList/Level1");
  EXPECT_EQ(PlayerUtility::GetInt("Scene"), 1);
  EXPECT_EQ(Text("SceneLabel2"), LanguageStr(136));
  Tap("ConfirmBtn");
  Until("MainView", 2);
  EXPECT_EQ(PlayerUtility::GetInt("HasAiGraph"), 1);
}

TEST_F(WayIn, AtFiftyFramesASecondNoLevelHolds) {
  // Each frame now takes 0.02 seconds, and the graphics check leaves all three settings adding up
  // to 0.
  host.frameSeconds = 1.0 / 50;
  LaunchToHome({"--channel", "account"});
  EXPECT_EQ(
      PlayerUtility::GetInt("Graphics") + PlayerUtility::GetInt("Shadow") + PlayerUtility::GetInt("Scene"),
      0);
}

TEST_F(WayIn, TheFrameRateMeterShowsWhatItPublishes) {
  Launch();
  RunFrames();
  SceneObject& meter = SceneObject::Create("Meter", Ui().Root()->Object());
  // Switched off while the component is added, so that isOn is set before the meter goes active.
  meter.SetActive(false);
  meter.Add<Fps>().isOn = true;
  meter.SetActive(true);
  Wait(1.1);
  EXPECT_FLOAT_EQ(Fps::fps(), 60);
  EXPECT_EQ(Text("Meter/FpsLabel"), "60.00FPS");
  EXPECT_EQ(Text("Meter/PingLabel"), "Ping : None");
}

TEST_F(WayIn, EveryPageOfTheWayInFitsInBothLanguages) {
  for (const char* language : {"zh", "en"}) {
    Launch({"--language", language});
    Until([this] { return Shown("AnyKeyBtn"); }, 30);
    // Only the first of the two launches meets the terms; the answer is kept in the data folder
    // for the second.
    if (Page() == "TipsView") Confirm();
    Wait(0.5);
    ExpectTidy();
    for (const char* page : {"TapTapLoginView", "XiaoMiLoginView", "LoginView", "TapTapView", "RealNameView",
                             "PrivacyView", "PrivacyUserView"}) {
      // Opened directly, without a login, so pages of every channel are measured in one run.
      Open(page);
      Wait(0.5);
      ExpectTidy();
    }
    Open("AiGraphView");
    Until([this] { return Shown("ConfirmBtn"); }, 16);
    ExpectTidy();
  }
}

// A platform's open id is long, and has nowhere to break.
TEST_F(WayIn, ALongPlayerIdEndsInAnEllipsisOnOneLineOfTheHomePage) {
  LaunchToHome({"--language", "en"});
  Label& id = *Widget("IDLabel").Get<Label>();
  EXPECT_TRUE(id.IsCut());
  // Less than twice the font size means one line: at size 20 the text must be under 40 high. The
  // next check wants over three quarters of the width used, so that the id is not cut sooner than
  // it needs to be.
  EXPECT_LT(id.TextBox().Size().y, 2 * id.FittedSize());
  EXPECT_GT(id.TextBox().Size().x, 0.75f * id.Where().box.Size().x);
  ExpectTidy();
}

}  // namespace
}  // namespace velmo
