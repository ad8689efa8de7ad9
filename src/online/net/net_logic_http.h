#pragma once

#include "online/net/archive_uploader.h"
#include "online/net/net_http_way.h"

namespace velmo {

struct SignInInfo : HttpInfo {
  int addDiamond = 0;
  int addGold = 0;
  int roleId = 0;
  int gotState = 0;  // 1 for diamonds, anything else for the coach `roleId`
};

// The connection to the logic server. What a reply brings is stored before its callback runs. A callback may
// never run, or run when the page that asked is gone; without a role login, requests are dropped.
class NetLogicHttp : public NetHttpWay {
 public:
  NetLogicHttp();

  void HttpReqEnterServer(const UserCmd::ReqRoleLogin& request, InfoCallback callback, Action errorCall = {});
  void HttpReqArchive(InfoCallback callback);
  // The only request that is repeated. The callback of one that a newer upload overtakes never runs.
  void HttpReqUploadArchive(UserCmd::PlayerData archive, InfoCallback callback);
  void HttpReqGetReward(std::string code, std::function<void(const UserCmd::RetGetReward&)> callback);
  void HttpReqSeavenDay(std::function<void(const SignInInfo&)> callback);
  void HttpReqDropChatOnline(Action completed);
  void ReqHeartBeat();

  // At quit: waits a little for the server to take the last archive.
  void FinishUpload();

  void Clear() override;
  void ReConnect(Action onSuccess, Action onFailure) override;

 private:
  void UpdateMsgRec() override { m_uploader.Update(); }
  void UpdateHeartSend() override;

  void OnMsgRoleLogin(const UserCmd::RetRoleLogin* reply);
  void SendAfterUpload(HttpCall call);

  ArchiveUploader m_uploader;
  InfoCallback m_roleLoginCallback;
};

}  // namespace velmo
