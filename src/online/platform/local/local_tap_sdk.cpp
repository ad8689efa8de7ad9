/*
 * Answers the TapTap kit's login calls from the local account and a token held in memory. Both
 * logins open the sign-in window, but only LoginWithTapTap records the sign-in on disk, where
 * GetCurrent later finds it. Token supplies the same token to all callers until Logout drops it.
 */
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "online/platform/local/local_account.h"
#include "online/platform/local/sign_in_window.h"
#include "online/platform/local/stand_ins.h"

namespace velmo {
namespace {

constexpr char kPlatform[] = "TapTap";
constexpr int kCancelled = 1;

// Signs in through the local window, with this data folder's TapTap account. Its tokens live in memory only.
class LocalTapSdk : public TapSdk {
 public:
  void Bootstrap(const TapConfig& config) override {
    Log::Info("TapTap 本地替身：应用 {}，区域 {}；不联系任何服务器", config.ClientID, config.RegionType);
  }

  void LoginInit(const std::string& /*clientId*/) override {}

  void GetCurrent(Answer<std::optional<TDSUser>> answer) override {
    // The flag outlives the program but the token does not: after a restart the same open id comes
    // back with a new token.
    if (!LocalAccount::IsSignedIn(kPlatform)) return answer(std::nullopt);
    answer(CloudUser());
  }

  void LoginWithTapTap(Answer<std::variant<TDSUser, TapException>> answer) override {
    SignInWindow::Open(kPlatform, [this, answer = std::move(answer)](bool confirmed) {
      if (!confirmed) return answer(TapException{kCancelled, "登录已取消"});
      LocalAccount::SetSignedIn(kPlatform, true);
      answer(CloudUser());
    });
  }

  void Login(Answer<std::optional<AccessToken>> answer) override {
    SignInWindow::Open(kPlatform, [this, answer = std::move(answer)](bool confirmed) {
      // This bare login hands out a token and leaves the stored flag alone, so GetCurrent is not
      // affected by it.
      answer(confirmed ? std::optional(Token()) : std::nullopt);
    });
  }

  void GetAccessToken(Answer<std::optional<AccessToken>> answer) override { answer(Token()); }

  void FetchProfile(Answer<std::optional<TapProfile>> answer) override {
    answer(TapProfile{.openid = LocalAccount::OpenId(kPlatform), .name = ""});
  }

  // Only the token is forgotten here; the stored sign-in is ended by UserLogout, which in turn
  // keeps the token.
  void Logout() override { m_token.reset(); }

  void UserLogout(std::function<void()> done) override {
    LocalAccount::SetSignedIn(kPlatform, false);
    done();
  }

 private:
  AccessToken Token() {
    // Made on first need, with two separate secrets for the token and its MAC key.
    if (!m_token)
      m_token = AccessToken{.accessToken = LocalAccount::NewSecret(), .macKey = LocalAccount::NewSecret()};
    return *m_token;
  }

  TDSUser CloudUser() {
    const AccessToken token = Token();
    const nlohmann::json entry = {{"openid", LocalAccount::OpenId(kPlatform)},
                                  {"access_token", token.accessToken},
                                  {"mac_key", token.macKey}};
    // The "taptap" entry is itself JSON written out as text, so a reader has to parse it to get at
    // the open id and the token.
    return {.AuthData = {{"taptap", entry.dump()}}};
  }

  std::optional<AccessToken> m_token;
};

}  // namespace

std::shared_ptr<TapSdk> StandIns::MakeTapSdk() { return std::make_shared<LocalTapSdk>(); }

}  // namespace velmo
