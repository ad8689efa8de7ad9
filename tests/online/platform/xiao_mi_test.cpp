/*
 * Plays the Xiaomi plugin's part in a login: its messages go into SDKMgr as JSON through
 * OnAndroidDispatch, and result codes come back through the callback given to OnTryLogin.
 * xiaoMi->Take() hands over the calls made on the plugin since the last Take, so one check clears
 * the way for the next, while codes keeps growing through a test. A first login runs in the order
 * tap, plugin call, plugin message, registration, code. The last test checks MiMsg's parsing by
 * itself.
 */
#include "online/platform/mi_msg.h"
#include "platform_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kUid[] = "7a1e0c4f9b2d4e6a8c3f5b7d9e1a2c4f";

class XiaoMi : public PlatformTest {
 protected:
  XiaoMi() { Start(PackType::XiaoMi); }

  // As the plugin sends it.
  void Say(MiMsgType state, std::map<std::string, std::string> data = {}) {
    // The map is a copy, so msg is added, or replaced if passed in, without touching the caller's
    // data.
    data["msg"] = "said";
    SDKMgr::Instance().OnAndroidDispatch(MiMsg{static_cast<int>(state), std::move(data)}.ToJson());
    RunSeconds(1.5);
  }

  // As the Xiaomi page's button asks.
  void TapButton() {
    // With no saved login the type falls back to 2, and the tap then ends in the plugin's OnLogin.
    SDKMgr::Instance().OnTryLogin(
        LoginInfo::Create(SavedLogin::Exists() ? SavedLogin::Type() : 2, SavedLogin::UserName(),
                          SavedLogin::PassWord(), "", kPlaceholderPhone),
        [this](int result) { codes.push_back(result); });
    RunSeconds(1.5);
  }

  std::vector<int> codes;
};

TEST_F(XiaoMi, ThePluginIsSetUpWithTheAppsIdAndKeyAndAMissingOneIsPassedOver) {
  SDKMgr::Instance().Init();
  EXPECT_THAT(xiaoMi->Take(), ElementsAre("InitAndroid(SDKMgr, OnAndroidDispatch)",
                                          "MiSDKInit(7311948506437185120, 8160937415286)"));
  // Without its Java classes the plugin counts as missing: Init, OnAuthority and a tap must
  // neither call it nor answer with a code.
  Service<PlatformVendors>().javaClasses.clear();
  SDKMgr::Instance().Init();
  SDKMgr::Instance().OnAuthority();
  TapButton();
  EXPECT_THAT(codes, IsEmpty());
  EXPECT_THAT(xiaoMi->Take(), IsEmpty());
}

TEST_F(XiaoMi, APluginLoginOfANewPlayerRegistersAndLogsInWithTypeZeroButSavesTypeTwo) {
  TapButton();
  EXPECT_THAT(xiaoMi->Take(), ElementsAre("OnLogin()"));
  EXPECT_THAT(codes, IsEmpty());

  // LOGIN_ING reports progress, so the callback has to keep waiting for the outcome.
  Say(MiMsgType::LOGIN_ING);
  EXPECT_THAT(codes, IsEmpty());
  Say(MiMsgType::LOGIN_SUCCESS, {{"uid", kUid}, {"session", "s"}});
  EXPECT_THAT(codes, ElementsAre(200));
  EXPECT_EQ(between.Count(UserCmd::ReqRegisterUser::kCmd), 1);
  EXPECT_EQ(net->RoleData->LoginType, 0);
  EXPECT_EQ(SavedLogin::Type(), 2);
  EXPECT_EQ(SavedLogin::PassWord(), "807935");
  EXPECT_THAT(pages.Take(), ElementsAre("EnterGame()"));

  // The saved login goes in without the plugin.
  EXPECT_EQ(QuickEnter(), 200);
  EXPECT_THAT(xiaoMi->Take(), IsEmpty());
}

TEST_F(XiaoMi, AFailedOrCancelledPluginLoginAnswersOneAndOtherMessagesOnlyLog) {
  TapButton();
  for (MiMsgType refusal : {MiMsgType::LOGIN_FAIL, MiMsgType::LOGIN_CANCEL, MiMsgType::LOGIN_FAIL_OTHER}) {
    Say(refusal);
  }
  // One tap and three refusals give three codes: the callback stays in place after it has
  // answered.
  EXPECT_THAT(codes, ElementsAre(1, 1, 1));
  // Text that isn't JSON, a State in quotes, a number as a Data value and a State of 12: none may
  // add a code or start a ReqHasUUID request.
  for (const char* text :
       {"not json", R"({"State": "4"})", R"({"State": 4, "Data": {"uid": 5}})", R"({"State": 12})"}) {
    SDKMgr::Instance().OnAndroidDispatch(text);
  }
  RunSeconds(1);
  EXPECT_THAT(codes, ElementsAre(1, 1, 1));
  EXPECT_EQ(between.Count(UserCmd::ReqHasUUID::kCmd), 0);
}

TEST_F(XiaoMi, TheAgreementIsAskedForWhenTheTitlePageStartsAndWhenTheSplashEnds) {
  SDKMgr::Instance().OnAuthority();
  Say(MiMsgType::SPLASH_END);
  EXPECT_THAT(xiaoMi->Take(), ElementsAre("AlertUserAgreement()", "AlertUserAgreement()"));
}

TEST_F(XiaoMi, AnUnknownIdIsOnlyToldAndTheSavedLoginStays) {
  SavedLogin::Save(LoginInfo::Create(2, "gone", "", "", kPlaceholderPhone));
  EXPECT_EQ(QuickEnter(), 4);
  EXPECT_THAT(pages.Take(), ElementsAre("LoginError(4)"));
  EXPECT_TRUE(SavedLogin::Exists());
}

TEST_F(XiaoMi, LoggingOutAlsoLogsThePluginOut) {
  SavedLogin::Save(LoginInfo::Create(2, kUid, "", "", kPlaceholderPhone));
  SDKMgr::Instance().OnLoginOut();
  EXPECT_FALSE(SavedLogin::Exists());
  EXPECT_THAT(xiaoMi->Take(), ElementsAre("OnLoginOut()"));
}

TEST(MiMessage, ReadsTheFormThePluginWritesAndNothingElse) {
  const std::optional<MiMsg> read = MiMsg::Parse(R"({"State": 4, "Data": {"msg": "ok", "uid": "9"}})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->State, 4);
  EXPECT_EQ(*read->TryGetMsg(), "ok");
  // A key that is missing gives a null pointer, which a caller must check before reading through
  // it.
  EXPECT_EQ(read->TryGetValue("session"), nullptr);
  EXPECT_EQ(MiMsg::Parse(read->ToJson())->Data, read->Data);
  for (const char* bad : {"", "[]", R"({"Data": {}})", R"({"State": 1, "Data": []})"}) {
    EXPECT_FALSE(MiMsg::Parse(bad)) << bad;
  }
}

}  // namespace
}  // namespace velmo
