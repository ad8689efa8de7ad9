/*
 * Logs the role in, keeps the heartbeat going and stores what replies bring before handing them to
 * callbacks. A login opens an upload session, and its request goes out through the uploader's
 * AfterUpload. Success raises IsHttpLoginOK and starts the heartbeat state, on which the cache's
 * readiness to accept requests rests. Archive, reward and sign-in requests then pass through
 * SendAfterUpload into that cache.
 */
#include "online/net/net_logic_http.h"

#include "core/debuger.h"
#include "core/player_utility.h"
#include "data/player/archive.h"
#include "data/player/player_data_manager.h"
#include "data/player/sign_model.h"
#include "online/net/net_settings.h"
#include "online/net/network_updater.h"

namespace velmo {
namespace {

using namespace UserCmd;

constexpr double kHeartSeconds = 10;
constexpr double kQuitSeconds = 2;

// State 0 is success; a null reply counts as a failure.
bool Succeeded(const auto* reply) { return reply && reply->State == 0; }

HttpInfo InfoOf(const auto* reply) { return reply ? HttpInfo{reply->State} : HttpInfo{}; }

void SaveRights(const auto& reply) {
  PlayerDataManager::Instance().SaveAuthorize(reply.Authorize);
  PlayerDataManager::Instance().SaveVipLevel(reply.VipLevel);
}

void SaveSignIns(const std::vector<std::int64_t>& times) {
  SignModel::Instance().S2C_UpdateSign(times, NetworkUpdater::instance()->ClientToSrvNowTime());
}

void SaveReward(const RetGetReward& reply) {
  PlayerDataManager::Instance().SaveDiamond(reply.Coin);
  for (const int costume : reply.Coats) PlayerUtility::SetInt(GlobalDefine::kKeyClothesIsLocked(costume), 0);
  for (const int coach : reply.Roles) PlayerUtility::SetInt(GlobalDefine::kKeyCoachIsLocked(coach), 0);
  SaveRights(reply);
}

// What a new total adds to the stored one: 150 against a stored 120 gives 30. The subtraction is
// done in 64 bits, where two ints cannot overflow it.
int Gain(int total, const char* key) {
  return static_cast<int>(std::int64_t{total} - PlayerUtility::GetInt(key));
}

SignInInfo SaveSignIn(const RetSeavenDay& reply) {
  Service<NetHooks>().OnSignIn();
  SaveSignIns(reply.SeavenDays);
  // The gains are taken before SaveData stores the new totals, against which they would come out
  // as 0. Without Data both are 0.
  const SignInInfo info{{reply.State},
                        reply.Data ? Gain(reply.Data->Diamond, GlobalDefine::kKeyDiamond) : 0,
                        reply.Data ? Gain(reply.Data->Gold, GlobalDefine::kKeyGold) : 0,
                        reply.Role,
                        reply.GotState};
  PlayerDataManager::Instance().SaveData(reply.Data);
  return info;
}

}  // namespace

NetLogicHttp::NetLogicHttp() { heartSeconds = kHeartSeconds; }

void NetLogicHttp::HttpReqEnterServer(const ReqRoleLogin& request, InfoCallback callback, Action errorCall) {
  Debuger::Log("--------------HttpReqEnterServer--------------------");
  m_roleLoginCallback = std::move(callback);
  // Until the reply arrives the cache refuses requests, even if the role was logged in before.
  IsHttpLoginOK = false;
  const HttpCall call(request, std::bind_front(&NetLogicHttp::OnMsgRoleLogin, this));
  m_uploader.BeginSession(Target(), Archive::Collect);
  // `errorCall` serves both steps: it is handed to the uploader, and to the login request for a
  // transport error or a time-out.
  m_uploader.AfterUpload([=, this] { HttpSendNoCache(call, errorCall); }, errorCall);
}

void NetLogicHttp::OnMsgRoleLogin(const RetRoleLogin* reply) {
  if (Succeeded(reply)) {
    // Must come before ReqHeartBeat, whose request the cache would otherwise drop.
    IsHttpLoginOK = true;
    Debuger::LogWarning("OnMsgRoleLogin");
    // Also needed before the first heartbeat: in any state but Normal, CheckHeartState would start
    // another login instead of sending it.
    heart.Start();
    ReqHeartBeat();
    NetworkUpdater::instance()->SetSrvNowTime(reply->SysTime);
    PlayerDataManager::Instance().SaveData(reply->Data);
    SaveRights(*reply);
    SaveSignIns(reply->SeavenDays);
  }
  // The member is emptied before the call, so the callback runs once, and a login that it starts
  // can store its own.
  if (const InfoCallback callback = std::exchange(m_roleLoginCallback, {})) callback(InfoOf(reply));
}

void NetLogicHttp::ReConnect(Action onSuccess, Action onFailure) {
  const std::optional<ReqRoleLogin>& role = NetworkUpdater::instance()->RoleData;
  if (!role) return;
  // A refusal and a failed transfer both end in `onFailure`, which NetHttpCheck answers with
  // another attempt until the state is Disconnect.
  HttpReqEnterServer(
      *role, [=](const HttpInfo& info) { (info.State == 0 ? onSuccess : onFailure)(); }, onFailure);
}

void NetLogicHttp::HttpReqArchive(InfoCallback callback) {
  SendAfterUpload({ReqArchive{}, [callback = std::move(callback)](const RetArchive* reply) {
                     if (Succeeded(reply)) {
                       PlayerDataManager::Instance().SaveData(reply->Data);
                       SaveRights(*reply);
                     }
                     callback(InfoOf(reply));
                   }});
}

void NetLogicHttp::HttpReqUploadArchive(PlayerData archive, InfoCallback callback) {
  // Checked before the uploader sees the archive, so without a role login nothing is queued and
  // the callback is dropped.
  if (!m_cache.IsAccepting()) return;
  m_uploader.Offer(Target(), std::move(archive),
                   [callback = std::move(callback)](const RetUploadArchive* reply) {
                     // Only the rights are stored, since the archive itself came from this side.
                     if (Succeeded(reply)) SaveRights(*reply);
                     callback(InfoOf(reply));
                   });
}

void NetLogicHttp::HttpReqGetReward(std::string code, std::function<void(const RetGetReward&)> callback) {
  SendAfterUpload(
      {ReqGetReward{std::move(code)}, [callback = std::move(callback)](const RetGetReward* reply) {
         if (Succeeded(reply)) SaveReward(*reply);
         // The callback takes a reference, so a missing reply is replaced by one that carries only
         // the empty-reply state.
         callback(reply ? *reply : RetGetReward{.State = HttpInfo::kEmptyReply});
       }});
}

void NetLogicHttp::HttpReqSeavenDay(std::function<void(const SignInInfo&)> callback) {
  SendAfterUpload({ReqSeavenDay{kSignStartTime}, [callback = std::move(callback)](const RetSeavenDay* reply) {
                     // A refused sign-in passes on the server's state with both gains 0, and
                     // stores nothing.
                     callback(Succeeded(reply) ? SaveSignIn(*reply) : SignInInfo{InfoOf(reply)});
                   }});
}

void NetLogicHttp::HttpReqDropChatOnline(Action completed) {
  // Goes past the cache, so it needs no role login. `completed` runs for a null reply too, but the
  // empty failure action leaves a transport error unreported.
  HttpSendNoCache(
      {ReqDropChatOnline{}, [completed = std::move(completed)](const RetDropChatOnline*) { completed(); }},
      {});
}

void NetLogicHttp::SendAfterUpload(HttpCall call) {
  // HandelHttpSend checks again when the uploader lets the request go, because the login may have
  // ended during the wait.
  if (!m_cache.IsAccepting()) return;
  m_uploader.AfterUpload(
      [this, call = std::move(call)] { HttpSendCache(call, HandleSendFailType::CheckReSend); });
}

void NetLogicHttp::ReqHeartBeat() {
  HttpCall call(UserCmd::ReqHeartBeat{}, [this](const RetHeartBeat* reply) {
    // Without a reply the time of the last answer stays, and the state ages towards TimeOut and
    // Disconnect.
    if (!reply) return;
    NetworkUpdater::instance()->RoomSrvNowTimeHttp = reply->SysTime;
    heart.UpgradeTime();
  });
  // Heartbeats run in the background and must not block the page.
  call.needLoading = false;
  // With Non a failed heartbeat leaves the list, where it would keep WouldBeSecond from admitting
  // the next one.
  HttpSendCache(std::move(call), HandleSendFailType::Non);
  // Each heartbeat is also the uploader's occasion to try again.
  m_uploader.Retry();
  CaluNextSendHeartTime();
}

void NetLogicHttp::UpdateHeartSend() {
  // Only in the Normal state: in TimeOut a heartbeat would set off a login through
  // CheckHeartState, which is left to the next real request.
  if (IsHttpLoginOK && IsHeartbeatDue() && heart.State() == HeartStateType::Normal) ReqHeartBeat();
}

void NetLogicHttp::FinishUpload() { m_uploader.Finish(kQuitSeconds); }

void NetLogicHttp::Clear() {
  // The base drops the login and the cache; the uploader has a session of its own, which is ended
  // separately.
  NetHttpWay::Clear();
  m_uploader.EndSession();
}

}  // namespace velmo
