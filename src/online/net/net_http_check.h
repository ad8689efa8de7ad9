#pragma once

#include <memory>
#include <vector>

#include "online/net/http_call.h"

namespace velmo {

class NetHttpWay;

// What becomes of a cached request that ends in an error or a time-out.
enum class HandleSendFailType {
  Non,           // it is forgotten
  WaitNextSend,  // it goes again with the next request
  CheckReSend,   // it is logged, and never goes again
  AutoSend,      // it goes again at once
};

// A connection's send cache. It takes requests only while the role is logged in, and keeps each until its
// outcome is known.
class NetHttpCheck {
 public:
  explicit NetHttpCheck(NetHttpWay& way) : m_way(way) {}

  bool IsAccepting() const;
  // Adds the request, and sends all that are idle, newest first. A refused one is dropped without a word.
  void HandelHttpSend(HttpCall call, HandleSendFailType failType);
  // Those in flight still get their replies.
  void Clear() { m_entries.clear(); }
  std::size_t CacheCount() const { return m_entries.size(); }

 private:
  struct CacheHttpSendInfo {
    HttpCall call;
    HandleSendFailType failType;
    bool isRunning = false;
  };
  using Entry = std::shared_ptr<CacheHttpSendInfo>;

  bool WouldBeSecond(UserCmd::Cmd cmd) const;
  void CheckHeartState(std::function<void()> then);
  void ReconnectLogicServer(std::function<void()> then);
  void SendCacheInfos();
  void HttpSend(const Entry& entry);
  void HandleCallHttpSend(const Entry& entry, HttpSendCode code);

  NetHttpWay& m_way;
  std::vector<Entry> m_entries;  // oldest first
  bool m_isReconnect = false;
};

}  // namespace velmo
