/*
 * Runs logins from the front's entry points through the real client and server, and checks the
 * code the caller hears, the pages shown and what stays in the saved login. TryLogin stands for a
 * login page that passes on typed data, while QuickEnter starts from the saved login. The account
 * is checked first and the role login follows, so a login can be refused at either step, with
 * different pages and different effects on what is saved.
 */
#include <filesystem>

#include "engine/store/protected_store.h"
#include "online/platform/no_sdk_control.h"
#include "online/platform/tap_tap_sdk_control.h"
#include "online/platform/xiao_mi_sdk_control.h"
#include "platform_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Login = PlatformTest;
using GlobalDefine::kKeyPassWord;

// Type 0 marks an own account; TapTap logins use 1.
LoginInfo Account(std::string name, std::string password) {
  return LoginInfo::Create(0, std::move(name), std::move(password), "", kPlaceholderPhone);
}

TEST_F(Login, EachChannelHasItsControlAndAnyOtherValueMeansOwnAccounts) {
  EXPECT_NE(dynamic_cast<NoSdkControl*>(SDKMgr::GetSdkControl(PackType::Account).get()), nullptr);
  EXPECT_NE(dynamic_cast<TapTapSdkControl*>(SDKMgr::GetSdkControl(PackType::TapTap).get()), nullptr);
  EXPECT_NE(dynamic_cast<XiaoMiSdkControl*>(SDKMgr::GetSdkControl(PackType::XiaoMi).get()), nullptr);
  EXPECT_NE(dynamic_cast<NoSdkControl*>(SDKMgr::GetSdkControl(static_cast<PackType>(7)).get()), nullptr);
}

TEST_F(Login, TheFrontDoesNothingBeforeItsControlIsMade) {
  // Start is left out on purpose here, and the callback fails the test if it is ever called.
  SDKMgr::Instance().OnTryQuickEnterGame([](int) { ADD_FAILURE(); });
  SDKMgr::Instance().ShowLoginView();
  SDKMgr::Instance().OnAndroidDispatch("{}");
  EXPECT_THAT(pages.Take(), IsEmpty());
}

TEST_F(Login, TheFirstRunErasesWhatAnEarlierInstallSavedButALaterRunKeepsIt) {
  SavedLogin::Save(Account("ann", "secret"));
  Start(PackType::Account);
  EXPECT_FALSE(SavedLogin::Exists());
  // This flag records that the erasing has been done. The second Init below finds it set and
  // leaves the saved login alone.
  EXPECT_TRUE(PlayerUtility::GetBool(GlobalDefine::kFirst));

  SavedLogin::Save(Account("ann", "secret"));
  SDKMgr::Instance().Init();
  EXPECT_EQ(SavedLogin::PassWord(), "secret");
}

TEST_F(Login, AQuickLoginWithoutASavedOneOpensTheLoginPageAndSendsNothing) {
  Start(PackType::Account);
  // No value means that the callback was not called at all, which is not the same as an error
  // code.
  EXPECT_EQ(QuickEnter(), std::nullopt);
  EXPECT_THAT(pages.Take(), ElementsAre("Page(Account)"));
  EXPECT_EQ(between.Count(UserCmd::ReqLogin::kCmd), 0);
}

TEST_F(Login, AnOwnAccountsSavedLoginThatLacksAPartAnswersItAndOpensTheLoginPage) {
  Start(PackType::Account);
  // An empty name answers 1 and an empty password 2. Both are caught before a request is sent, as
  // the count after the loop shows.
  for (const auto& [name, password, code] : {std::tuple{"", "secret", 1}, {"ann", "", 2}}) {
    SavedLogin::Save(Account(name, password));
    EXPECT_EQ(QuickEnter(), code);
    EXPECT_THAT(pages.Take(), ElementsAre("Page(Account)"));
  }
  EXPECT_EQ(between.Count(UserCmd::ReqLogin::kCmd), 0);
  EXPECT_EQ(TryLogin(Account("", "secret")), 1);
  // The same gap in a login from the page answers the code but opens no page.
  EXPECT_THAT(pages.Take(), IsEmpty());
}

TEST_F(Login, AQuickLoginGoesThroughBothServersSavesTheLoginAndEntersTheGame) {
  Register("robert", "open sesame");
  Start(PackType::Account);
  // Saved as type 1 although it is an own account: a successful login saves type 0, so the type
  // tells whether saving has happened yet.
  SavedLogin::Save(LoginInfo::Create(1, "robert", "open sesame", "", kPlaceholderPhone));

  std::vector<std::string> order;
  SDKMgr::Instance().OnTryQuickEnterGame([&](int code) {
    // Type still reads 1 here, so the caller hears the 200 before the login is saved.
    order.push_back(std::to_string(code) + (SavedLogin::Type() == 1 ? " before saving" : " after saving"));
  });
  RunSeconds(1.5);
  EXPECT_THAT(order, ElementsAre("200 before saving"));
  // The page entry replaces the login page that the quick login opens.
  EXPECT_THAT(pages.Take(), ElementsAre("Page(Account)", "EnterGame()"));
  EXPECT_EQ(SavedLogin::Type(), 0);
  EXPECT_EQ(net->RoleData->Uid, "robert");
  EXPECT_GT(net->UId, 0);
  EXPECT_EQ(between.Count(UserCmd::ReqRoleLogin::kCmd), 1);
  EXPECT_THAT(uMeng->Take(), ElementsAre("OnProfileSignIn(robert, TapTap)", "OnEvent(LoginIn)"));
}

TEST_F(Login, TheSavedPasswordRestsEncryptedAndNeverReachesTheLog) {
  Register("robert", "open sesame");
  Start(PackType::Account);
  ASSERT_EQ(TryLogin(Account("robert", "open sesame")), 200);
  // Read by its raw key, past SavedLogin, which would give back the decrypted text.
  const std::string stored = PlayerUtility::GetString(kKeyPassWord);
  EXPECT_THAT(stored, Not(HasSubstr("sesame")));
  EXPECT_EQ(Protected().Decrypt(stored), "open sesame");
  EXPECT_EQ(SavedLogin::PassWord(), "open sesame");
  EXPECT_THAT(log.Take(LogLevel::Info), Each(Not(HasSubstr("sesame"))));
}

TEST_F(Login, APasswordThatAnEarlierBuildLeftInTheClearIsReadAndSavedProtected) {
  // Written by its raw key, since Save would encrypt it.
  PlayerUtility::SetString(kKeyPassWord, "plain words");
  EXPECT_EQ(SavedLogin::PassWord(), "plain words");
  SavedLogin::Save(Account("ann", SavedLogin::PassWord()));
  EXPECT_NE(PlayerUtility::GetString(kKeyPassWord), "plain words");
  EXPECT_EQ(SavedLogin::PassWord(), "plain words");

  // Sealed under a key that is gone: nothing, rather than the sealed text as a password.
  PlayerUtility::SetString(kKeyPassWord, Protected().Encrypt("x"));
  // The key file and the store in memory both go, so that neither can still supply the key that
  // sealed the password.
  std::filesystem::remove(settings.dataFolder + "/protected.key");
  Service<ProtectedStore>() = {};
  EXPECT_EQ(SavedLogin::PassWord(), "");
}

TEST_F(Login, ARefusalIsToldAndPassedOnAndTheSavedLoginStays) {
  Register("robert", "open sesame");
  Start(PackType::Account);
  SavedLogin::Save(Account("robert", "open sesame"));

  // The account check refuses the password with 6, and the typed one does not replace the saved
  // one.
  EXPECT_EQ(TryLogin(Account("robert", "wrong one")), 6);
  EXPECT_THAT(pages.Take(), ElementsAre("LoginError(6)"));
  EXPECT_EQ(SavedLogin::PassWord(), "open sesame");

  // Here the account check passes and the role login is answered with state 2, so LoginFail is
  // shown instead of LoginError.
  between.Answer(UserCmd::ReqRoleLogin::kCmd, {.body = WriteReply(UserCmd::RetRoleLogin{.State = 2})});
  EXPECT_EQ(TryLogin(Account("robert", "open sesame")), 2);
  EXPECT_THAT(pages.Take(), ElementsAre("LoginFail()"));
  EXPECT_EQ(SavedLogin::UserName(), "robert");
  EXPECT_EQ(SavedLogin::Type(), 0);
}

// The page unbinds its buttons while it waits: it must hear of an unknown name, or it stays dead.
TEST_F(Login, AnUnknownAccountErasesTheSavedLoginAndIsToldToThePage) {
  Start(PackType::Account);
  SavedLogin::Save(Account("nobody", "whatever"));
  EXPECT_EQ(TryLogin(Account("nobody", "whatever")), 4);
  // Unlike a wrong password, an unknown name makes the saved login useless, so it is erased.
  EXPECT_FALSE(SavedLogin::Exists());
  EXPECT_THAT(pages.Take(), ElementsAre("LoginError(4)"));
}

TEST_F(Login, APendingUpgradeStopsTheLoginAtTheUpdateDialog) {
  Register("robert", "open sesame");
  Start(PackType::Account);
  // Replaces the hook that the fixture set to answer false. The login then stops before the role
  // login: the caller hears nothing and nothing is saved.
  Service<PlatformHooks>().OnCheckUpgradeVersion = [] { return true; };
  EXPECT_EQ(TryLogin(Account("robert", "open sesame")), std::nullopt);
  EXPECT_EQ(between.Count(UserCmd::ReqRoleLogin::kCmd), 0);
  EXPECT_FALSE(SavedLogin::Exists());
}

}  // namespace
}  // namespace velmo
