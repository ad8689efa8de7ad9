/*
 * Turns each request of the title page and the login controls into a message on the login
 * connection, and hands the reply's state or text to the caller. A successful login leaves the
 * user id, the token and the logic server's address in this object; entering the server copies
 * them into the logic connection, so the login has to come first. Once a frame it also drives the
 * connections, and it works out the server's time from the device's clock.
 */
#include "online/net/network_updater.h"

#include <sys/utsname.h>

#include "core/debuger.h"
#include "core/utility/string_utility.h"
#include "data/player/player_data_manager.h"
#include "engine/host/host.h"
#include "online/net/net_mgr.h"
#include "online/net/net_settings.h"
#include "online/net/net_survey_mgr.h"
#include "online/net/net_survey_util.h"

namespace velmo {
namespace {

using namespace UserCmd;

int SpId() { return Service<NetSettings>().spId; }

// Each backslash followed by t, r or n becomes the one character it stands for: an "a", a
// backslash, an "n" and a "b" are four characters going in and three coming out.
std::string WithControlCharacters(std::string text) {
  using StringUtility::ReplaceAll;
  return ReplaceAll(ReplaceAll(ReplaceAll(std::move(text), "\\t", "\t"), "\\r", "\r"), "\\n", "\n");
}

// Goes into the player link in OnAwake, so that the player's data can send an archive without
// knowing the connection; `done` gets only the reply's state.
void Upload(PlayerData archive, std::function<void(int)> done) {
  NetMgr::LogicHttp().HttpReqUploadArchive(std::move(archive),
                                           [done](const HttpInfo& info) { done(info.State); });
}

}  // namespace

void NetworkUpdater::OnAwake() {
  const NetSettings& settings = Service<NetSettings>();
  Token = settings.initialToken;
  NetSurveyUtil::SetKey(Token);
  // Without a file host of its own, the group file comes from the login server.
  const std::string& fileHost = settings.fileHost.empty() ? settings.loginServer : settings.fileHost;
  PlayerLink& link = PlayerDataManager::Instance().link;
  link.upload = Upload;
  link.groupFileUrl = fileHost + Protocol::kGroupFilePath;
  link.downloader = this;
}

void NetworkUpdater::OnUpdate() {
  NetSurveyMgr::Instance().Update();
  NetMgr::Instance().Update();
}

void NetworkUpdater::OnQuit() {
  EndSession();
  NetMgr::LogicHttp().FinishUpload();
}

// A reply without a notice gives the callback an empty text, not silence.
void NetworkUpdater::HttpReqNotice(std::function<void(int, const std::string&)> callback) {
  LoginConnection().Ask(ReqNotice{SpId()}, [callback](const RetNotice& reply) {
    callback(reply.NoticeId, WithControlCharacters(reply.Notice.value_or("")));
  });
}

void NetworkUpdater::HttpReqVersionInfo(std::function<void()> completed) {
  const auto onReply = [this, completed](const RetVersionInfo* reply) {
    // A null reply leaves the version fields and the player data as they were. `completed` runs
    // either way, so it does not mean that a version arrived.
    if (reply) {
      TakeVersion(reply->Version, reply->Url);
      PlayerDataManager::Instance().OnGetSrvVersion(*reply);
    }
    completed();
  };
  LoginConnection().HttpSend({ReqVersionInfo{SpId()}, onReply});
}

// Passes on only the reply's state and leaves UId and Token alone, so a registered player still
// has to log in.
void NetworkUpdater::HttpReqRegisterUser(std::string userId, std::string password, std::string phone,
                                         int loginType, StateCallback callback, Action onFailure) {
  EndSession();
  ReqRegisterUser request{.Uid = std::move(userId),
                          .Pwd = std::move(password),
                          .SpId = SpId(),
                          .Ua = EscapeUrl(CurrentDeviceModel()),
                          .Version = Protocol::kClientVersion,
                          .PhoneNum = std::move(phone),
                          .Type = loginType};
  LoginConnection().Ask(
      std::move(request), [callback](const RetRegisterUser& reply) { callback(reply.State); },
      std::move(onFailure));
}

void NetworkUpdater::HttpReqLoginVerify(std::string userId, std::string token, std::string nickName,
                                        std::string phone, int loginType, StateCallback callback,
                                        Action onFailure) {
  EndSession();
  ReqLogin request{.Uid = std::move(userId),
                   .Cdk = std::move(token),
                   .NickName = std::move(nickName),
                   .SpId = SpId(),
                   .Ua = EscapeUrl(CurrentDeviceModel()),
                   .Version = Protocol::kClientVersion,
                   .HeadUrl = "velmo",
                   .Sex = 1,
                   .PhoneNum = std::move(phone),
                   .LoginType = loginType};
  // `onFailure` goes along twice, because the reply's handler can also find a failure: a token
  // that is too long.
  LoginConnection().Ask(
      std::move(request),
      [this, callback, onFailure](const RetLogin& reply) { OnMsgLoginVerify(reply, callback, onFailure); },
      onFailure);
}

void NetworkUpdater::OnMsgLoginVerify(const RetLogin& reply, const StateCallback& callback,
                                      const Action& onFailure) {
  Debuger::LogWarning("OnMsgLoginVerify，State:{0}", reply.State);
  // Taken before any check, so a refused login also updates the version fields and reaches the
  // player data.
  TakeVersion(reply.Version, reply.Url);
  PlayerDataManager::Instance().OnRetLogin(reply);
  // Neither callback runs here; the caller has to look at IsNeedUpgradeNewVersion.
  if (IsNeedUpgradeNewVersion) return;
  Debuger::Log("登录返回错误码：{0}", reply.State);
  if (reply.State != 0) return callback(reply.State);
  // Checked before anything is stored, so that a refused token leaves the earlier UId, Token and
  // LogicServer together. A missing token counts as empty and passes, as does one of exactly the
  // longest length.
  if (reply.Token.value_or("").size() > RequestFrame::kLongestToken) {
    Log::Error("A login reply's token of {} bytes is more than a request can carry", reply.Token->size());
    if (onFailure) onFailure();
    return;
  }

  UId = reply.UserId;
  Token = reply.Token.value_or("");
  LogicServer = reply.LogicSvrUrl.value_or("");
  NetSurveyUtil::SetKey(Token);
  // Has to follow the assignments above, since LoginConnection copies UId and Token into the
  // request's identity. The handler ignores what the reply holds, even a null one, and reports the
  // login's state 0.
  LoginConnection().HttpSendNoCache({ReqServerList{}, [callback](const RetServerList*) { callback(0); }},
                                    onFailure);
}

// The identity and address are copied at each call, so a later login takes effect only when this
// runs again. LogicServer is empty if the login reply named none.
void NetworkUpdater::HttpReqEnterServer(const ReqRoleLogin& role, InfoCallback callback, Action onFailure) {
  NetLogicHttp& logic = NetMgr::LogicHttp();
  logic.identity = {UId, Token};
  logic.URL = LogicServer;
  logic.HttpReqEnterServer(role, std::move(callback), std::move(onFailure));
}

void NetworkUpdater::HttpReqHasUUID(std::string openId, InfoCallback callback, Action onFailure) {
  LoginConnection().Ask(
      ReqHasUUID{std::move(openId)},
      [callback](const RetHasUUID& reply) {
        Debuger::LogError("OpenID是否存在[0=存在 1=不存在]：state={0}", reply.State);
        callback({reply.State});
      },
      std::move(onFailure));
}

void NetworkUpdater::HttpReqHasTaptapUUID(std::string userId, std::string openId, InfoCallback callback) {
  LoginConnection().Ask(ReqHasTaptapUUID{std::move(userId), std::move(openId)},
                        [callback](const RetHasTaptapUUID& reply) {
                          Debuger::LogError("Taptap是否绑定回调[0=存在 1=不存在]：state={0}", reply.State);
                          callback({reply.State});
                        });
}

void NetworkUpdater::HttpReqBindTaptapUUID(std::string userId, std::string openId, InfoCallback callback) {
  LoginConnection().Ask(ReqBindTaptapUUID{std::move(userId), std::move(openId)},
                        [callback](const RetBindTaptapUUID& reply) {
                          Debuger::LogError("Taptap是否成功绑定：state={0}", reply.State);
                          callback({reply.State});
                        });
}

// `completed` does not tell whether a code was sent: the reply, which may be null, is not looked
// at.
void NetworkUpdater::HttpReqLoginGetPhoneCDK(std::string phone, std::function<void()> completed) {
  LoginConnection().HttpSend(
      {ReqLoginGetPhoneCdk{std::move(phone)}, [completed](const RetLoginGetPhoneCdk*) { completed(); }});
}

// Adds the device's seconds since SetSrvNowTime, cut to whole ones: a server time of 1000 set at
// 50.0 on the device reads 1007 at 57.9. Until it is set both fields are 0, which gives the
// device's own time. A device clock that is moved in between moves the result too.
std::int64_t NetworkUpdater::ClientToSrvNowTime() const {
  return m_srvNowTime + static_cast<std::int64_t>(CurrentHost().UnixSeconds() - m_clientNowTime);
}

// The two fields are one pair and must be set together, or the difference above is counted from
// the wrong moment.
void NetworkUpdater::SetSrvNowTime(std::int64_t unixSeconds) {
  m_srvNowTime = unixSeconds;
  m_clientNowTime = CurrentHost().UnixSeconds();
}

std::string NetworkUpdater::CurrentDeviceModel() {
  // Zeroed, so that the names are empty strings and not leftovers if uname fills in nothing.
  utsname device{};
  uname(&device);
  return fmt::format("{} {}", device.sysname, device.machine);
}

// Every login request gets its connection here, because a login changes UId and Token. The
// connection is shared, so a reference kept over a login would still carry the earlier identity.
NetLoginHttp& NetworkUpdater::LoginConnection() const {
  NetLoginHttp& login = NetMgr::LoginHttp();
  login.identity = {UId, Token};
  login.URL = Service<NetSettings>().loginServer + Protocol::kLoginPath;
  return login;
}

// The routines that others run here, such as the chat-group file's download, go on.
void NetworkUpdater::EndSession() { NetMgr::Instance().Clear(); }

void NetworkUpdater::TakeVersion(int latest, const Text& url) {
  // Only a higher number demands an upgrade: at client version 7, a latest of 7 does not and 8
  // does. A reply without an address clears the earlier one.
  IsNeedUpgradeNewVersion = latest > Protocol::kClientVersion;
  UpgradeVersionURL = url.value_or("");
}

}  // namespace velmo
