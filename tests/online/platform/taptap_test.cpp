/*
 * Runs the TapTap channel's login, binding, logout and pause against the scripted kit and the real
 * server. A platform login takes an id from the kit, registers it if the server has no account for
 * it, logs in and starts the anti-addiction kit. Binding ties such an id to the account that is
 * logged in, so it depends on the login the control remembers. The window counter and the counted
 * requests show which steps were skipped.
 */
#include "online/platform/tap_tap_sdk_control.h"
#include "platform_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kOpenId[] = "0f3c9a6b2d7e4f18a5c6b9d0e1f2a3b4";

class TapTap : public PlatformTest {
 protected:
  TapTap() { Start(PackType::TapTap); }

  TapTapSdkControl& Control() { return dynamic_cast<TapTapSdkControl&>(*SDKMgr::Instance().control); }

  // As the TapTap page's button asks.
  std::optional<int> TapButton() {
    // Passes on whatever is saved; on a first login both the name and the password are empty.
    return TryLogin(
        LoginInfo::Create(1, SavedLogin::UserName(), SavedLogin::PassWord(), "", kPlaceholderPhone));
  }

  std::string BoundOpenId(const std::string& name) const {
    std::string bound;
    // Reads the server's own database, so it shows what was stored and not what the client
    // believes. The account must exist, because the record is used without a check.
    server::Store(folder / "server.db").Run([&](server::Records& records) {
      bound = records.AccountByName(name)->boundOpenId;
    });
    return bound;
  }
};

TEST_F(TapTap, ANewPlayerIsRegisteredLoggedInAndStartsTheAntiAddictionKit) {
  tap->nextOpenId = kOpenId;
  EXPECT_EQ(TapButton(), 200);
  EXPECT_EQ(between.Count(UserCmd::ReqRegisterUser::kCmd), 1);
  EXPECT_EQ(SavedLogin::UserName(), kOpenId);
  EXPECT_EQ(SavedLogin::PassWord(), "807935");
  EXPECT_EQ(SavedLogin::Type(), 1);
  EXPECT_EQ(Control().current->OpenId, kOpenId);
  EXPECT_THAT(pages.Take(), ElementsAre("EnterGame()"));
  EXPECT_THAT(anti->Take(), ElementsAre(fmt::format("Startup(tap, {})", kOpenId), "EnterGame()"));
}

TEST_F(TapTap, AKnownPlayerLogsInWithoutRegisteringAndASavedLoginWithoutTheKit) {
  // Registers straight at the server, so this request is not among those that between counts.
  ProtocolClient(server.Url()).Register(kOpenId, "", 1);
  tap->nextOpenId = kOpenId;
  EXPECT_EQ(TapButton(), 200);
  EXPECT_EQ(between.Count(UserCmd::ReqRegisterUser::kCmd), 0);
  EXPECT_EQ(SavedLogin::PassWord(), "");

  // With no cached user, a login through the kit would have to open a second window. The count
  // staying at 1 shows that the saved login was enough.
  tap->cachedOpenId.reset();
  EXPECT_EQ(QuickEnter(), 200);
  EXPECT_EQ(tap->windows, 1);
}

TEST_F(TapTap, AFailedOrCancelledPlatformLoginAnswersOne) {
  // No id is set, so the scripted window answers as cancelled, and the server is never asked about
  // an id.
  EXPECT_EQ(TapButton(), 1);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"SDK获取数据失败!!!!"});
  EXPECT_EQ(between.Count(UserCmd::ReqHasUUID::kCmd), 0);
}

TEST_F(TapTap, AnOwnAccountLogsInAsSuchAndTheKitKnowsItIsNotATapTapLogin) {
  Register("robert", "open sesame");
  // Type 0 is checked as an own account: the empty password answers 2 and opens the page, without
  // a TapTap window.
  EXPECT_EQ(TryLogin(LoginInfo::Create(0, "robert", "", "", kPlaceholderPhone)), 2);
  EXPECT_THAT(pages.Take(), ElementsAre("Page(TapTap)"));
  EXPECT_EQ(TryLogin(LoginInfo::Create(0, "robert", "open sesame", "", kPlaceholderPhone)), 200);
  EXPECT_THAT(anti->Take(), ElementsAre("Startup(other, robert)", "EnterGame()"));
  EXPECT_EQ(tap->windows, 0);
}

TEST_F(TapTap, ASavedTapTapIdThatTheServerDoesNotKnowFallsBackToThePlatformLogin) {
  SavedLogin::Save(LoginInfo::Create(1, "forgotten", "", "", kPlaceholderPhone));
  tap->nextOpenId = kOpenId;
  EXPECT_EQ(QuickEnter(), 200);
  EXPECT_EQ(tap->windows, 1);
  EXPECT_EQ(SavedLogin::UserName(), kOpenId);

  // An unknown own account has no platform login to fall back on, so it answers 4 and is erased.
  SavedLogin::Save(LoginInfo::Create(0, "nobody", "whatever", "", kPlaceholderPhone));
  EXPECT_EQ(QuickEnter(), 4);
  // Nothing was taken in between, so the list covers both quick logins: EnterGame from the first,
  // LoginError from the second.
  EXPECT_THAT(pages.Take(), ElementsAre("EnterGame()", "LoginError(4)"));
  EXPECT_FALSE(SavedLogin::Exists());
}

TEST_F(TapTap, BindingNeedsALoginAndAnotherTapTapAccount) {
  SDKMgr::Instance().UserBindSDK();
  EXPECT_THAT(pages.Take(), ElementsAre("Toast(127)"));
  // The missing login is noticed before the kit is asked, so no window opens.
  EXPECT_EQ(tap->windows, 0);

  Register("robert", "open sesame");
  ASSERT_EQ(TryLogin(LoginInfo::Create(0, "robert", "open sesame", "", kPlaceholderPhone)), 200);
  pages.Take();
  // The kit gives an id equal to the name already logged in, which is refused with label 128.
  tap->nextOpenId = "robert";
  SDKMgr::Instance().UserBindSDK();
  EXPECT_THAT(pages.Take(), ElementsAre("Toast(128)"));

  // Drops any id left cached by the attempt before, so that the kit can only give the new one.
  tap->cachedOpenId.reset();
  tap->nextOpenId = kOpenId;
  SDKMgr::Instance().UserBindSDK();
  RunSeconds(1);
  EXPECT_THAT(pages.Take(), ElementsAre("Toast(135)"));
  EXPECT_EQ(BoundOpenId("robert"), kOpenId);
  EXPECT_FALSE(tap->cachedOpenId) << "the kit is logged out once it has given the id";

  // The bound id now opens the same account.
  SDKMgr::Instance().OnLoginOut();
  EXPECT_EQ(TapButton(), 200);
  // The one request counted is robert's own registration above; the login with the bound id
  // registered nothing.
  EXPECT_EQ(between.Count(UserCmd::ReqRegisterUser::kCmd), 1);
}

TEST_F(TapTap, ABindingTheServerRefusesIsExplained) {
  ProtocolClient(server.Url()).Register(kOpenId, "", 1);
  Register("robert", "open sesame");
  ASSERT_EQ(TryLogin(LoginInfo::Create(0, "robert", "open sesame", "", kPlaceholderPhone)), 200);
  pages.Take();
  tap->nextOpenId = kOpenId;
  SDKMgr::Instance().UserBindSDK();
  RunSeconds(1);
  EXPECT_THAT(pages.Take(), ElementsAre("Toast(129)")) << "the id has an account of its own";
  EXPECT_EQ(BoundOpenId("robert"), "");
}

TEST_F(TapTap, AQuickLoginForgetsTheLastOneSoAFailedOneCannotBind) {
  tap->nextOpenId = kOpenId;
  ASSERT_EQ(TapButton(), 200);
  // An empty name makes the quick login fail with 1. Had the earlier login been kept, the binding
  // below would go ahead for a player who is no longer logged in.
  SavedLogin::Save(LoginInfo::Create(0, "", "", "", kPlaceholderPhone));
  EXPECT_EQ(QuickEnter(), 1);
  pages.Take();
  SDKMgr::Instance().UserBindSDK();
  EXPECT_THAT(pages.Take(), ElementsAre("Toast(127)"));
}

TEST_F(TapTap, OnlyTheFirstLogoutReachesTheKitThroughTheCleanUp) {
  tap->nextOpenId = kOpenId;
  ASSERT_EQ(TapButton(), 200);
  anti->Take();
  SDKMgr::Instance().OnLoginOut();
  EXPECT_FALSE(SavedLogin::Exists());
  EXPECT_FALSE(Control().current);
  EXPECT_EQ(tap->logouts, 1);
  EXPECT_THAT(anti->Take(), ElementsAre("LeaveGame()", "Logout()"));
  // A second clean-up tells the anti-addiction kit nothing more, while the TapTap kit is logged
  // out again, hence 2.
  SDKMgr::Instance().ClearCache();
  EXPECT_THAT(anti->Take(), IsEmpty());
  EXPECT_EQ(tap->logouts, 2);
}

TEST_F(TapTap, PauseAndResumeTellTheKitThatThePlayerLeftAndCameBack) {
  // No login comes before this: the kit is told of a pause and a return even then.
  SDKMgr::Instance().OnApplicationStop();
  SDKMgr::Instance().OnApplicationResume();
  EXPECT_THAT(anti->Take(), ElementsAre("LeaveGame()", "EnterGame()"));
}

}  // namespace
}  // namespace velmo
