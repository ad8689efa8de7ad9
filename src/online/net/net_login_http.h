#pragma once

#include <map>
#include <memory>
#include <utility>

#include "online/net/http_client.h"
#include "online/net/net_http_way.h"

namespace velmo {

// The connection to the login server, for NetworkUpdater's use. Every request goes once, behind the loading
// mask.
class NetLoginHttp : public NetHttpWay {
 public:
  // While one request is out, another of its kind is not sent, but takes over the reply. A reply without a
  // body reaches no handler. `onFailure`, if given, hears of a request that came to nothing the player is
  // told of: no answer, a failed transfer, the time-out, a reply that is unreadable, empty, or an error
  // other than the server's own complaint.
  template <class Request>
  void Ask(Request request, std::function<void(const typename Request::Reply&)> onReply,
           Action onFailure = {}) {
    using Reply = typename Request::Reply;
    m_handlers[Request::kCmd] = [onReply = std::move(onReply)](const void* reply) {
      onReply(*static_cast<const Reply*>(reply));
    };
    const auto answered = std::make_shared<bool>(false);
    HttpCall call(std::move(request), [this, answered](const Reply* reply) {
      if (!reply) return;
      *answered = true;
      Deliver(Request::kCmd, reply);
    });
    call.onErrorReply = [answered](UserCmd::MsgErrorCode code) {
      *answered = code == UserCmd::MsgErrorCode::ErrorCode_Server;
    };
    HttpClient::Request(Target(), std::move(call),
                        [answered, onFailure = std::move(onFailure)](HttpSendCode code) {
                          if (onFailure && !*answered && code != HttpSendCode::RepeatLose) onFailure();
                        });
  }

 private:
  void Deliver(UserCmd::Cmd cmd, const void* reply) {
    if (const auto handler = std::exchange(m_handlers[cmd], {})) handler(reply);
  }

  std::map<UserCmd::Cmd, std::function<void(const void* reply)>> m_handlers;
};

}  // namespace velmo
