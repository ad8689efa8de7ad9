#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "online/platform/tap_sdk.h"

namespace velmo {

// Talks to the TapTap kit. `Token` and `Profile` are those of the last platform login, until its logout.
class ATaptapControl {
 public:
  virtual ~ATaptapControl() = default;

  std::optional<AccessToken> Token;
  std::optional<TapProfile> Profile;

  virtual void Init() = 0;
  virtual void OnLoginAsync(std::function<void(bool ok)> callback) { OAuth(std::move(callback)); }
  virtual void OAuth(std::function<void(bool ok)> callback) = 0;
  virtual std::string TryGetOpenID() const { return Profile ? Profile->openid : ""; }
  virtual std::string TryGetToken() const { return Token ? Token->accessToken : ""; }
  virtual std::string TryGetMacKey() const { return Token ? Token->macKey : ""; }
  virtual void OnLoginOut() = 0;
};

// What the game uses: the cloud user that the kit keeps, else the kit's login.
class TaptapNomalControl : public ATaptapControl {
 public:
  void Init() override;
  void OAuth(std::function<void(bool ok)> callback) override;
  void OnLoginOut() override;
};

// For a developer's test: the kit's login alone.
class TaptapSimpleControl : public ATaptapControl {
 public:
  void Init() override;
  void OAuth(std::function<void(bool ok)> callback) override;
  void OnLoginOut() override;
};

// The TapTap platform login behind one pair of callbacks, of which at most one is pending.
class TaptapMgr : public Singleton<TaptapMgr> {
 public:
  std::unique_ptr<ATaptapControl> control;
  std::function<void(const std::string& openId)> LoginSucceedCall;
  std::function<void()> LoginFailCall;

  ATaptapControl& CreateControl(bool isSimple);
  // Replaces the pending pair.
  void OnLogin(std::function<void(const std::string& openId)> loginSucceed, std::function<void()> loginFail);
  void OnLoginState(bool ok);
  std::string GetToken() const { return control ? control->TryGetToken() : ""; }
  std::string GetMacKey() const { return control ? control->TryGetMacKey() : ""; }
  void Clear();
  // Forgets the pending pair, and logs out of the kit.
  void OnLoginOut();
};

}  // namespace velmo
