#include <algorithm>

#include "data/config/texts.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/probe.h"
#include "online/net/network_updater.h"
#include "online/platform/ads_mgr.h"
#include "online/platform/csj_control.h"
#include "online/platform/local/anti_addiction_note.h"
#include "online/platform/saved_login.h"
#include "online/platform/sdk_mgr.h"
#include "scenarios/scenario.h"
#include "views/common/real_name.h"

namespace velmo {
namespace {

using GlobalDefine::LanguageStr;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Optional;

// The login road of each channel and the local stand-ins, in the whole game. The title and login pages hand
// their taps to the login front as these tests do.
struct Platform : Scenario {
  // The stored graph preference lets a test wait for MainView straight after a login; on a first
  // run the graphics check would come in between.
  void Start(std::vector<std::string> options) {
    Launch(std::move(options));
    PlayerUtility::SetInt(GlobalDefine::kKeyHasAiGraph, 1);
    PlayerUtility::SetInt(GlobalDefine::kAgreePrefKey, 1);  // so that no dialog of the title page is open
    Wait(1);
  }

  // The tests use type 0 for an own account, 1 for TapTap and 2 for Xiaomi. For the two platforms
  // `code` is still empty on return, because the sign-in window is open and waits for Confirm or
  // Cancel.
  void TryLogin(int type, std::string name = "", std::string password = "") {
    code.reset();
    SDKMgr::Instance().OnTryLogin(
        LoginInfo::Create(type, std::move(name), std::move(password), "", kPlaceholderPhone),
        [this](int result) { code = result; });
    Wait(0.5);
  }

  // Nothing on the stand-in's window is cut, clipped, overlapping or too small to tap.
  void ExpectTidyWindow(std::string_view name) {
    // ASSERT_TRUE leaves this helper alone, not the calling test, and keeps an empty handle from
    // being dereferenced below.
    const Handle<SceneObject> window = SceneObject::FindInScene(name);
    ASSERT_TRUE(window) << name;
    EXPECT_THAT(probe::Audit(*window), IsEmpty());
  }

  // Depends on a login saved by an earlier run on the same data folder; without one there is no
  // account to enter with.
  void QuickEnter() {
    code.reset();
    SDKMgr::Instance().OnTryQuickEnterGame([this](int result) { code = result; });
    Wait(1);
  }

  // With taps from the title page to the TapTap login page, its terms accepted.
  void ToTapTapPage(std::vector<std::string> options) {
    // Unlike Start, this goes through the title page itself. The last tap flips a toggle, so it
    // counts on the terms being unticked, as they are after a first launch.
    Launch(std::move(options));
    PlayerUtility::SetInt(GlobalDefine::kKeyHasAiGraph, 1);
    PassTitlePage();
    Until("TapTapLoginView", 5);
    Tap("tg_agree");
  }

  // Needs the TapTap login page with its terms accepted. It returns right after the confirming
  // tap, so the caller has to wait for the page that follows.
  void SignInWithTapTap() {
    Tap("TapTapLoginBtn");
    Until([this] { return Shown("PlatformConfirmBtn"); }, 5);
    Tap("PlatformConfirmBtn");
  }

  // Compares the text as well as the visibility, since different toasts share WindLabel and an
  // older one may still be showing.
  void ExpectToast(int labelId) {
    Until([&] { return Shown("WindLabel") && Text("WindLabel") == LanguageStr(labelId); }, 5);
  }

  // From the TapTap login page, with the kit answering `kitCode`.
  void SignInAndBeSentBack(int kitCode);

  // Empty until the login answers; then 200 for success or 1 for a cancelled sign-in.
  std::optional<int> code;
};

TEST_F(Platform, ATapTapPlayerSignsInThroughTheLocalWindowOnceAndThenGoesStraightIn) {
  Start({});
  TryLogin(1);
  EXPECT_EQ(Text("TitleLabel"), "用 TapTap 账号登录");
  EXPECT_EQ(Text("BadgeLabel"), "本地模拟 · TapTap");
  ExpectTidyWindow("PlatformSignIn");
  Tap("PlatformConfirmBtn");
  Until("MainView", 5);
  EXPECT_THAT(code, Optional(200));
  Wait(0.5);
  EXPECT_THAT(log.Take(LogLevel::Warning), Contains(HasSubstr("防沉迷登录成功")));
  EXPECT_EQ(Text("AntiAddictionNoteLabel"), "本地模拟防沉迷，不联系任何服务器 · 已实名的成年玩家，可以游戏");
  const std::string openId = SavedLogin::UserName();
  EXPECT_THAT(openId, MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(SavedLogin::Type(), 1);
  EXPECT_FALSE(Shown("PlatformConfirmBtn"));

  // Launch rather than Start, so that the preferences and the login have to come from what the
  // first run saved.
  Launch({});
  Wait(1);
  QuickEnter();
  Until("MainView", 5);
  EXPECT_THAT(code, Optional(200));
  EXPECT_FALSE(Shown("PlatformConfirmBtn"));

  // The open id stays with the data folder, through a logout of the platform.
  SDKMgr::Instance().ClearCache();
  TryLogin(1);
  Tap("PlatformConfirmBtn");
  Wait(1);
  EXPECT_EQ(SavedLogin::UserName(), openId);
}

TEST_F(Platform, ACancelledSignInAnswersOneAndSendsNothing) {
  Start({"--language", "en"});
  TryLogin(1);
  EXPECT_EQ(Text("TitleLabel"), "Sign in with TapTap");
  ExpectTidyWindow("PlatformSignIn");
  Tap("PlatformCancelBtn");
  Wait(0.5);
  EXPECT_THAT(code, Optional(1));
  EXPECT_FALSE(SavedLogin::Exists());
  // ElementsAre demands exactly this one error, so a second error of whatever kind fails the test
  // too.
  EXPECT_THAT(Errors(), ElementsAre("SDK获取数据失败!!!!"));
}

TEST_F(Platform, AXiaomiPlayerSignsInThroughTheLocalPlugin) {
  Start({"--channel", "xiaomi"});
  TryLogin(2);
  EXPECT_EQ(Text("BadgeLabel"), "本地模拟 · 小米");
  Tap("PlatformConfirmBtn");
  Until("MainView", 5);
  EXPECT_THAT(code, Optional(200));
  EXPECT_EQ(SavedLogin::Type(), 2);
  // The role data holds 0 although the saved login type is 2, so the two values must not be taken
  // for one another.
  EXPECT_EQ(NetworkUpdater::instance()->RoleData->LoginType, 0);

  Launch({"--channel", "xiaomi"});
  Wait(1);
  QuickEnter();
  Until("MainView", 5);
  EXPECT_FALSE(Shown("PlatformConfirmBtn"));
}

TEST_F(Platform, AnOwnAccountLogsInOnTheAccountChannel) {
  Start({"--channel", "account"});
  std::optional<int> registered;
  NetworkUpdater::instance()->HttpReqRegisterUser("robert", "open sesame", kPlaceholderPhone, 0,
                                                  [&](int state) { registered = state; });
  Wait(1);
  // Registration answers 0 on success. Without the account the login below could not work, so the
  // test stops here.
  ASSERT_THAT(registered, Optional(0));
  TryLogin(0, "robert", "open sesame");
  Until("MainView", 5);
  EXPECT_THAT(code, Optional(200));
  EXPECT_EQ(SavedLogin::PassWord(), "open sesame");
}

TEST_F(Platform, TheAdvertRewardsOnlyAViewingToTheEnd) {
  Start({});
  Open("MainView");
  // The advert comes from a thread of its own.
  const auto loaded = [] {
    return dynamic_cast<CsjControl&>(*AdsMgr::Instance().control).rewardAd != nullptr;
  };
  AdsMgr::Instance().PreLoadAds();
  Until(loaded, 5);
  std::vector<bool> verdicts;
  // The card counts down from five seconds: 5.5 s is past its end and earns the reward, 2.0 s is
  // not. The English run below agrees, with 4 s left after 1.1 s.
  for (const double watched : {5.5, 2.0}) {
    AdsMgr::Instance().ShowAds(0, [&](bool rewarded) { verdicts.push_back(rewarded); });
    // The viewing time is counted from here, because the second advert may still have to load.
    Until(loaded, 5);
    Wait(watched);
    ExpectTidyWindow("AdCard");
    Tap("AdCloseBtn");
    Wait(0.5);
    EXPECT_FALSE(Shown("AdCloseBtn"));
  }
  EXPECT_THAT(verdicts, ElementsAre(true, false));

  Start({"--language", "en"});
  AdsMgr::Instance().ShowAds(1, [](bool) {});
  Until(loaded, 5);
  Wait(1.1);  // past a whole second of the card, however the load fell on the frames
  EXPECT_EQ(Text("CountLabel"), "4 s left");
  ExpectTidyWindow("AdCard");
}

TEST_F(Platform, AMinorOutsideTheHoursOfPlayCanOnlyQuit) {
  Start({"--anti-addiction-code", "1030"});
  TryLogin(1);
  Tap("PlatformConfirmBtn");
  Until("TipsView", 5);
  Wait(1);
  EXPECT_EQ(Text("TitleLabel"), "实名认证");
  EXPECT_FALSE(Shown("ReturnBtn"));
  // What this button does depends on the kit's code: with 1030 it ends the game, with 1095 in the
  // next test it just uncovers the home page.
  Tap("CancelBtn");
  EXPECT_FALSE(IsRunning());
}

TEST_F(Platform, ARestrictedPlayerMayGoOnWithThePageBelow) {
  Start({"--anti-addiction-code", "1095"});
  TryLogin(1);
  Tap("PlatformConfirmBtn");
  Wait(2);
  EXPECT_EQ(Text("TitleLabel"), "实名认证提示");
  EXPECT_EQ(Text("AntiAddictionNoteLabel"), "本地模拟防沉迷，不联系任何服务器 · 未成年玩家，可以游戏");
  Tap("CancelBtn");
  Wait(0.5);
  EXPECT_EQ(Page(), "MainView");
  EXPECT_TRUE(IsRunning());
  // Waits the note's full time on top of what has already passed, so it must be gone whatever
  // frame it appeared on.
  Wait(AntiAddictionNote::kSeconds);
  EXPECT_FALSE(Shown("AntiAddictionNoteLabel"));
}

TEST_F(Platform, ARealNameCheckStartsTheKitWithoutTapTapAndItsAnswerIsActedOn) {
  Start({"--anti-addiction-code", "1030"});
  log.Take(LogLevel::Info);
  ViewCommonElement::IsRealName("robert");
  // No frame runs between the call and this check, so the kit's start has to be logged within
  // IsRealName itself; only its answer may come later.
  EXPECT_THAT(log.Take(LogLevel::Info), Contains(HasSubstr("TapTap 登录：false")));
  Until("TipsView", 5);
  EXPECT_EQ(Text("TitleLabel"), "实名认证");
}

TEST_F(Platform, ClosingTheRealNameWindowEndsTheGame) {
  Start({"--anti-addiction-code", "9002"});
  TryLogin(1);
  Tap("PlatformConfirmBtn");
  Wait(1);
  EXPECT_FALSE(IsRunning());
}

TEST_F(Platform, ThePlayerLeavingAndComingBackReachesTheAntiAddictionKit) {
  Start({});
  TryLogin(1);
  Tap("PlatformConfirmBtn");
  Until("MainView", 5);
  log.Take(LogLevel::Info);
  for (const bool paused : {true, false}) {
    host.Post(PauseEvent{paused});
    // Frames run after each event, so the game handles the leaving before the return is posted.
    RunFrames();
  }
  const std::vector<std::string> lines = log.Take(LogLevel::Info);
  EXPECT_THAT(lines, Contains(HasSubstr("OnStop.LeaveGame")));
  EXPECT_THAT(lines, Contains(HasSubstr("防沉迷本地替身：进入游戏")));
}

// 1000 is the kit's logout and 1001 its switch-account button: both send the player back to the login page.
void Platform::SignInAndBeSentBack(int kitCode) {
  ToTapTapPage({"--anti-addiction-code", std::to_string(kitCode)});
  log.Take(LogLevel::Info);
  SignInWithTapTap();
  // The home page must come up first: the kit's answer follows the login and then sends the player
  // back.
  Until("MainView", 5);
  Until("TapTapLoginView", 5);
  EXPECT_THAT(log.Take(LogLevel::Warning),
              Contains(HasSubstr(kitCode == 1000 ? "防沉迷 退出账号" : "点击切换账号按钮")));
  const std::vector<std::string> lines = log.Take(LogLevel::Info);
  EXPECT_THAT(lines, Contains(HasSubstr("GoToLoginView")));
  // Counts whole lines equal to this text. With 1001 the game has to log the kit out, exactly
  // once; with 1000 the kit has already done so, and a further logout would be one too many.
  EXPECT_EQ(std::ranges::count(lines, "防沉迷本地替身：退出登录"), kitCode == 1001 ? 1 : 0);
  EXPECT_FALSE(SavedLogin::Exists());
  EXPECT_FALSE(NetworkUpdater::instance()->RoleData);

  // The page's buttons answer again: the platform's window comes back.
  Wait(1);
  EXPECT_EQ(Page(), "TapTapLoginView");
  Tap("TapTapLoginBtn");
  Until([this] { return Shown("PlatformCancelBtn"); }, 5);
  Tap("PlatformCancelBtn");
  Wait(0.5);
  EXPECT_EQ(Page(), "TapTapLoginView");
  EXPECT_THAT(Errors(), ElementsAre("SDK获取数据失败!!!!"));
  Tap("PassWordLoginBtn");
  Until("LoginView", 2);
}

TEST_F(Platform, TheKitsLogoutSendsThePlayerBackToAWorkingTapTapLoginPage) { SignInAndBeSentBack(1000); }

TEST_F(Platform, TheKitsSwitchAccountButtonLogsItOutAndSendsThePlayerBack) { SignInAndBeSentBack(1001); }

TEST_F(Platform, AnOwnAccountBindsTheTapTapIdFromTheSettingsOnceAndItOpensTheSameAccount) {
  ToTapTapPage({});
  Tap("PassWordLoginBtn");
  Until("LoginView", 2);
  LogIn();
  Until("MainView", 10);
  Wait(1);  // the kit's answer enters the game once more
  // A marker for the account's archive. The pause below uploads 432, and the value is set to 0
  // after the logout, so reading 432 at the end proves that the TapTap login brought back the same
  // account.
  PlayerUtility::SetInt("Gold", 432);

  Tap("SetBtn");
  Until("SetView", 2);
  Tap("BindTapTapBtn");
  Until([this] { return Shown("PlatformConfirmBtn"); }, 2);
  Tap("PlatformConfirmBtn");
  ExpectToast(135);

  Wait(3);  // until that toast is gone
  Tap("BindTapTapBtn");
  Until([this] { return Shown("PlatformConfirmBtn"); }, 2);
  Tap("PlatformConfirmBtn");
  ExpectToast(130);  // already bound

  host.Post(PauseEvent{true});  // which uploads the archive
  host.Post(PauseEvent{false});
  Wait(1);
  Tap("QuitAcountBtn");
  Until("TapTapLoginView", 2);
  PlayerUtility::SetInt("Gold", 0);
  log.Take(LogLevel::Info);
  // The toggle may still be on from the first visit, and a blind tap would then withdraw the
  // consent.
  if (!Widget("tg_agree").Get<Toggle>()->IsOn()) Tap("tg_agree");
  SignInWithTapTap();
  Until("MainView", 10);
  // This line tells that the TapTap id was found bound to an existing account, rather than a new
  // one being made for it.
  EXPECT_THAT(log.Take(LogLevel::Info), Contains(HasSubstr("taptap 帐号存在, 直接登录")));
  EXPECT_EQ(PlayerUtility::GetInt("Gold"), 432);
  EXPECT_EQ(SavedLogin::Type(), 1);
}

}  // namespace
}  // namespace velmo
