/*
 * Sets up what the platform tests share: scripted and recording kits plugged into the vendors
 * service, page hooks that write into one recorder, and helpers that log in and wait. A test calls
 * Start to choose the channel and make the fronts, acts through a front, then takes the records.
 * Taking a record empties it, so a check covers only the calls since the last one. The fixture and
 * the vendors share the kits, so a test can change an answer between two steps.
 */
#pragma once

#include <fmt/ranges.h>

#include <thread>

#include "online/net/client_test.h"
#include "online/platform/ads_mgr.h"
#include "online/platform/analytics_mgr.h"
#include "online/platform/platform_hooks.h"
#include "online/platform/platform_settings.h"
#include "online/platform/platform_vendors.h"
#include "online/platform/saved_login.h"
#include "online/platform/sdk_mgr.h"

namespace velmo {

// The TapTap kit, answering as the test says.
struct ScriptedTapSdk : TapSdk {
  std::optional<std::string> cachedOpenId;  // the cloud user kept from an earlier login
  std::optional<std::string> nextOpenId;    // what the login window gives; nothing for a cancelled login
  // Counts login windows, cancelled ones too; an answer from the cached user does not add to it.
  int windows = 0;
  int logouts = 0;

  void Bootstrap(const TapConfig&) override {}
  void LoginInit(const std::string&) override {}
  void GetCurrent(Answer<std::optional<TDSUser>> answer) override {
    if (!cachedOpenId) return answer(std::nullopt);
    // The id goes into the JSON text as it is, so a test's id must not hold quotes or backslashes.
    answer(TDSUser{{{"taptap", R"({"openid": ")" + *cachedOpenId + R"(", "access_token": "t"})"}}});
  }
  void LoginWithTapTap(Answer<std::variant<TDSUser, TapException>> answer) override {
    ++windows;
    if (!nextOpenId) return answer(TapException{1, "cancelled"});
    // Cached before GetCurrent is asked, so the user it answers is never empty. GetCurrent answers
    // before it returns, which is why the callback may capture by reference.
    cachedOpenId = nextOpenId;
    GetCurrent([&](std::optional<TDSUser> user) { answer(*user); });
  }
  void Login(Answer<std::optional<AccessToken>> answer) override { answer(std::nullopt); }
  void GetAccessToken(Answer<std::optional<AccessToken>> answer) override { answer(AccessToken{"t", "k"}); }
  void FetchProfile(Answer<std::optional<TapProfile>> answer) override {
    answer(cachedOpenId ? std::optional(TapProfile{*cachedOpenId, ""}) : std::nullopt);
  }
  // Only counts. The cached user stays until UserLogout drops it.
  void Logout() override { ++logouts; }
  void UserLogout(std::function<void()> done) override {
    cachedOpenId.reset();
    done();
  }
};

// Writes down what it is asked, as "Call(argument, argument)".
struct Recorder {
  std::vector<std::string> calls;

  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  void Note(std::string_view call, const std::vector<std::string>& arguments = {}) {
    // Two arguments give "Startup(tap, abc)" and none gives "EnterGame()". An empty last argument
    // still shows its separator, as in "Dialog(title, ExitGame, )".
    calls.push_back(fmt::format("{}({})", call, fmt::join(arguments, ", ")));
  }
};

struct RecordingAntiKit : AntiAddictionKit, Recorder {
  // Empty until Init has handed over the callback, so a test may call it only after Start.
  std::function<void(const AntiAddictionResult&)> report;

  void Init(const std::string& game, bool, bool, bool,
            std::function<void(const AntiAddictionResult&)> onResult,
            std::function<void(const std::string&)>) override {
    Note("Init", {game});
    report = std::move(onResult);
  }
  void Startup(bool useTapLogin, const std::string& openId) override {
    Note("Startup", {useTapLogin ? "tap" : "other", openId});
  }
  void EnterGame() override { Note("EnterGame"); }
  void LeaveGame() override { Note("LeaveGame"); }
  void Logout() override { Note("Logout"); }
};

struct RecordingPlugin : JavaObject, Recorder {
  void Call(std::string_view method, const std::vector<JavaArg>& args) override {
    std::vector<std::string> shown;
    // Text and flags are written down, so "a" and true give "a, true". An argument of another type
    // leaves no trace in the record.
    for (const JavaArg& arg : args) {
      if (const auto* text = std::get_if<std::string>(&arg)) shown.push_back(*text);
      if (const auto* flag = std::get_if<bool>(&arg)) shown.push_back(*flag ? "true" : "false");
    }
    Note(method, shown);
  }
};

// The real client and server, with the pages and the outside kits written down.
class PlatformTest : public ClientTest {
 protected:
  // Only fills the services and makes no front, so a test can still swap a kit or a setting before
  // Start.
  PlatformTest() {
    PlatformVendors& vendors = Service<PlatformVendors>();
    vendors.tapSdk = tap;
    vendors.antiAddictionKit = anti;
    // The factories hand out the fixture's own recorders, so calls made after a second Init land
    // in the same record.
    vendors.javaClasses = {{"com.dravenlok.xiaomisdk.MISDKMgr", [this] { return xiaoMi; }},
                           {"com.dravenlok.umengsdk.UMengMgr", [this] { return uMeng; }}};
    vendors.javaClassesPut = true;

    PlatformHooks& hooks = Service<PlatformHooks>();
    hooks.ShowLoginPage = [this](ChannelPage page) {
      pages.Note("Page", {page == ChannelPage::Account  ? "Account"
                          : page == ChannelPage::TapTap ? "TapTap"
                                                        : "XiaoMi"});
    };
    hooks.EnterGame = [this] { pages.Note("EnterGame"); };
    hooks.OnCheckUpgradeVersion = [] { return false; };
    hooks.ShowLoginErrorCode = [this](int state) { pages.Note("LoginError", {std::to_string(state)}); };
    hooks.OnRegisterErrorCode = [this](int state) { pages.Note("RegisterError", {std::to_string(state)}); };
    hooks.LoginFail = [this] { pages.Note("LoginFail"); };
    hooks.Toast = [this](int label) { pages.Note("Toast", {std::to_string(label)}); };
    // Reads the member when asked, so a test can move to a login page at any time.
    hooks.IsOnLoginPage = [this] { return onLoginPage; };
    hooks.ShowDialog = [this](const PlatformDialog& dialog) {
      // A dialog that stands alone is noted as "Page", one over the current page as "Dialog".
      pages.Note(dialog.alone ? "Page" : "Dialog", {dialog.title, dialog.confirmAction, dialog.cancelAction});
    };
  }

  // The three fronts, as the start-up makes them.
  void Start(PackType channel) {
    // Set before the Init calls, because the login front picks its control by it.
    Service<PlatformSettings>().packType = channel;
    SDKMgr::Instance().Init();
    AdsMgr::Instance().Init();
    AnalyticsMgr::Instance().Init();
    // Drops the calls made by the start-up itself, so the tests begin with empty kit records.
    xiaoMi->Take();
    uMeng->Take();
    anti->Take();
  }

  // What the page's callback gets, if anything, once the road has run its course.
  std::optional<int> TryLogin(LoginInfo info) {
    // Stays empty if the callback is never called, which tests tell apart from a code.
    std::optional<int> code;
    SDKMgr::Instance().OnTryLogin(std::move(info), [&](int result) {
      EXPECT_FALSE(code) << "a second result";
      code = result;
    });
    // The whole road has to end within these 1.5 seconds, since the callback writes to a local
    // variable.
    RunSeconds(1.5);
    return code;
  }

  std::optional<int> QuickEnter() {
    std::optional<int> code;
    // Keeps the last code and does not object to a second one, as TryLogin does.
    SDKMgr::Instance().OnTryQuickEnterGame([&](int result) { code = result; });
    RunSeconds(1.5);
    return code;
  }

  void Register(const std::string& name, const std::string& password) {
    // The server answers 0 for success. A failed assertion leaves only this helper; the test that
    // called it goes on.
    ASSERT_EQ(Await<int>([&](auto done) { net->HttpReqRegisterUser(name, password, "", 0, done); }), 0);
  }

  std::shared_ptr<ScriptedTapSdk> tap = std::make_shared<ScriptedTapSdk>();
  std::shared_ptr<RecordingAntiKit> anti = std::make_shared<RecordingAntiKit>();
  std::shared_ptr<RecordingPlugin> xiaoMi = std::make_shared<RecordingPlugin>();
  std::shared_ptr<RecordingPlugin> uMeng = std::make_shared<RecordingPlugin>();
  Recorder pages;
  bool onLoginPage = false;
};

}  // namespace velmo
