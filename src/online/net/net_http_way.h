#pragma once

#include "online/net/net_http_check.h"
#include "online/net/net_way_base.h"

namespace velmo {

// A connection that posts each frame by itself. A request that gets no readable reply, or an error reply,
// never reaches its handler.
class NetHttpWay : public ANetWayBase {
 public:
  using Action = std::function<void()>;

  std::string URL;
  bool IsHttpLoginOK = false;  // the role is logged in

  Destination Target() const { return {URL, identity}; }

  // Once, whatever comes of it.
  void HttpSend(HttpCall call);
  // Once; `onFailure` is told of a transport error or a time-out.
  void HttpSendNoCache(HttpCall call, Action onFailure);
  void HttpSendCache(HttpCall call, HandleSendFailType failType) {
    m_cache.HandelHttpSend(std::move(call), failType);
  }

  bool IsConnected() const override { return IsHttpLoginOK; }
  void DisConnect(bool) override { IsHttpLoginOK = false; }
  void Clear() override;
  // Logs the role in again, when heartbeats have gone unanswered.
  virtual void ReConnect(Action /*onSuccess*/, Action /*onFailure*/) {}

 protected:
  NetHttpCheck m_cache{*this};
};

}  // namespace velmo
