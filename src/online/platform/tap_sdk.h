#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace velmo {

// What the game asks of the TapTap login kit, in the kit's own terms. Every answer comes on the main thread.
struct TapConfig {
  std::string ClientID;
  std::string ClientToken;
  std::string ServerURL;
  std::string RegionType = "CN";
};

struct AccessToken {
  std::string accessToken;
  std::string macKey;
};

struct TapProfile {
  std::string openid;
  std::string name;
};

struct TapException {
  int code = 0;
  std::string message;
};

// The kit's cloud user: "taptap" in `AuthData` holds the profile and the token as one JSON object.
struct TDSUser {
  std::map<std::string, std::string> AuthData;
};

class TapSdk {
 public:
  template <class T>
  using Answer = std::function<void(T)>;

  virtual ~TapSdk() = default;

  // TapBootstrap.Init, then TapLogin.Init.
  virtual void Bootstrap(const TapConfig& config) = 0;
  virtual void LoginInit(const std::string& clientId) = 0;

  // The cloud user that the kit keeps from an earlier login, if any.
  virtual void GetCurrent(Answer<std::optional<TDSUser>> answer) = 0;
  // The kit's own login window, then the cloud user.
  virtual void LoginWithTapTap(Answer<std::variant<TDSUser, TapException>> answer) = 0;
  // The login window alone, without the cloud user.
  virtual void Login(Answer<std::optional<AccessToken>> answer) = 0;
  virtual void GetAccessToken(Answer<std::optional<AccessToken>> answer) = 0;
  virtual void FetchProfile(Answer<std::optional<TapProfile>> answer) = 0;
  // TapLogin.Logout, and TDSUser.Logout.
  virtual void Logout() = 0;
  virtual void UserLogout(std::function<void()> done) = 0;

  // From the text of a cloud user's "taptap" entry; nothing when it is not one.
  static std::optional<TapProfile> ProfileFromJson(const std::string& json);
  static std::optional<AccessToken> TokenFromJson(const std::string& json);
};

}  // namespace velmo
