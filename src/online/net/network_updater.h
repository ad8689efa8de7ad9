#pragma once

#include "core/scene_singleton.h"
#include "data/messages/logic_messages.h"
#include "data/messages/login_messages.h"
#include "online/net/http_call.h"

namespace velmo {

class NetLoginHttp;

// The session with the servers, and the way in for the title page and the login controls. A request that
// fails on the way, or gets an error reply, never calls back; but the way in of a registration, a login and a
// role login tells its `onFailure` of that, so that the player hears of it.
class NetworkUpdater : public SceneSingleton<NetworkUpdater> {
 public:
  using StateCallback = std::function<void(int state)>;
  using Action = std::function<void()>;

  // From the last successful login; before that, 0 and the initial token.
  int UId = 0;
  std::string Token;
  std::string LogicServer;
  // The role login of the current login; the login controls set and clear it.
  std::optional<UserCmd::ReqRoleLogin> RoleData;

  // From the last version or login reply.
  bool IsNeedUpgradeNewVersion = false;
  std::string UpgradeVersionURL;

  // The servers' clocks at their last heartbeats, in Unix seconds.
  int RoomSrvNowTimeHttp = 0;
  int RoomSrvNowTime = 0;
  int ChatSrvNowTime = 0;

  void HttpReqNotice(std::function<void(int noticeId, const std::string& text)> callback);
  void HttpReqVersionInfo(std::function<void()> completed);
  // These two end the session before them.
  void HttpReqRegisterUser(std::string userId, std::string password, std::string phone, int loginType,
                           StateCallback callback, Action onFailure = {});
  // Does not call back if the server demands a newer game. A reply whose token no request could carry is
  // a failure, and the token is not taken.
  void HttpReqLoginVerify(std::string userId, std::string token, std::string nickName, std::string phone,
                          int loginType, StateCallback callback, Action onFailure = {});
  // After a successful login: brings the archive, and starts the heartbeat.
  void HttpReqEnterServer(const UserCmd::ReqRoleLogin& role, InfoCallback callback, Action onFailure = {});

  // State 0: the open id has an account.
  void HttpReqHasUUID(std::string openId, InfoCallback callback, Action onFailure = {});
  // State 0: it may be bound.
  void HttpReqHasTaptapUUID(std::string userId, std::string openId, InfoCallback callback);
  void HttpReqBindTaptapUUID(std::string userId, std::string openId, InfoCallback callback);
  void HttpReqLoginGetPhoneCDK(std::string phone, std::function<void()> completed);

  // The server's time at the role login, carried on by the device's clock.
  std::int64_t ClientToSrvNowTime() const;
  void SetSrvNowTime(std::int64_t unixSeconds);

  static std::string CurrentDeviceModel();

 private:
  void OnAwake() override;
  void OnUpdate() override;
  void OnQuit() override;

  NetLoginHttp& LoginConnection() const;
  void EndSession();
  void TakeVersion(int latest, const UserCmd::Text& url);
  void OnMsgLoginVerify(const UserCmd::RetLogin& reply, const StateCallback& callback,
                        const Action& onFailure);

  std::int64_t m_srvNowTime = 0;
  double m_clientNowTime = 0;
};

}  // namespace velmo
