/*
 * Keeps requests in a list and sends them once the heartbeat state is Normal, logging in again
 * first if it is not. HandelHttpSend leads through CheckHeartState and SendCacheInfos to HttpSend,
 * and HandleCallHttpSend then decides whether the entry leaves the list, waits or goes again.
 */
#include "online/net/net_http_check.h"

#include <algorithm>

#include "core/debuger.h"
#include "online/net/http_client.h"
#include "online/net/net_http_way.h"

namespace velmo {

using UserCmd::Cmd;

bool NetHttpCheck::IsAccepting() const {
  return m_way.IsConnected() && m_way.heart.State() != HeartStateType::Disconnect;
}

void NetHttpCheck::HandelHttpSend(HttpCall call, HandleSendFailType failType) {
  if (!IsAccepting()) return;
  // A second heartbeat or chat drop is not added while one is listed, but the call still sends
  // whatever is idle.
  if (!WouldBeSecond(call.cmd)) m_entries.emplace_back(new CacheHttpSendInfo{std::move(call), failType});
  CheckHeartState([this] { SendCacheInfos(); });
}

bool NetHttpCheck::WouldBeSecond(Cmd cmd) const {
  const bool onceOnly = cmd == Cmd::PROTOCOL_ReqHeartBeat || cmd == Cmd::PROTOCOL_ReqDropChatOnline;
  return onceOnly &&
         std::ranges::any_of(m_entries, [&](const Entry& entry) { return entry->call.cmd == cmd; });
}

void NetHttpCheck::CheckHeartState(std::function<void()> then) {
  if (!IsAccepting()) return;
  if (m_way.heart.State() == HeartStateType::Normal) return then();
  ReconnectLogicServer(std::move(then));
}

void NetHttpCheck::ReconnectLogicServer(std::function<void()> then) {
  // One reconnect at a time. The `then` of a later caller is dropped, but a request it has cached
  // stays listed for the next SendCacheInfos.
  if (std::exchange(m_isReconnect, true)) return;
  const auto onSuccess = [this, then] {
    m_isReconnect = false;
    then();
  };
  m_way.ReConnect(onSuccess, [this, then] {
    // Lowered before the retry, which would otherwise return at its first line.
    m_isReconnect = false;
    if (m_way.heart.State() != HeartStateType::Disconnect) ReconnectLogicServer(then);
  });
}

void NetHttpCheck::SendCacheInfos() {
  // Goes over a copy, so that a change to m_entries during a send cannot invalidate the loop.
  for (const Entry& entry : std::vector(m_entries.rbegin(), m_entries.rend())) HttpSend(entry);
}

void NetHttpCheck::HttpSend(const Entry& entry) {
  // An entry in flight is skipped, since every new request walks the whole list.
  if (std::exchange(entry->isRunning, true)) return;
  HttpClient::Request(m_way.Target(), entry->call,
                      std::bind_front(&NetHttpCheck::HandleCallHttpSend, this, entry));
}

void NetHttpCheck::HandleCallHttpSend(const Entry& entry, HttpSendCode code) {
  // After Clear the entry is no longer listed, and its outcome must not bring it back.
  if (std::ranges::count(m_entries, entry) == 0) return;
  const bool failed = code == HttpSendCode::Error || code == HttpSendCode::TimeOut;
  // Any outcome but Error and TimeOut counts as settled, and removes the entry whatever its
  // failType.
  switch (failed ? entry->failType : HandleSendFailType::Non) {
    case HandleSendFailType::CheckReSend:
      Debuger::LogError("[HTTP] {0}: command {1} is not sent again",
                        code == HttpSendCode::Error ? "Error" : "TimeOut", static_cast<int>(entry->call.cmd));
      [[fallthrough]];
    case HandleSendFailType::Non:
      std::erase(m_entries, entry);
      break;
    case HandleSendFailType::WaitNextSend:
      entry->isRunning = false;
      break;
    case HandleSendFailType::AutoSend:
      CheckHeartState([this, entry] {
        entry->isRunning = false;
        HttpSend(entry);
      });
      break;
  }
}

}  // namespace velmo
