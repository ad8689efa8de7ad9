#pragma once

#include <map>
#include <utility>

#include "online/net/net_http_way.h"

namespace velmo {

// The connection to the login server, for NetworkUpdater's use. Every request goes once, behind the loading
// mask.
class NetLoginHttp : public NetHttpWay {
 public:
  // While one request is out, another of its kind is not sent, but takes over the reply. A reply without a
  // body reaches no handler.
  template <class Request>
  void Ask(Request request, std::function<void(const typename Request::Reply&)> onReply) {
    using Reply = typename Request::Reply;
    m_handlers[Request::kCmd] = [onReply = std::move(onReply)](const void* reply) {
      onReply(*static_cast<const Reply*>(reply));
    };
    HttpSend({std::move(request), [this](const Reply* reply) {
                if (reply) Deliver(Request::kCmd, reply);
              }});
  }

 private:
  void Deliver(UserCmd::Cmd cmd, const void* reply) {
    if (const auto handler = std::exchange(m_handlers[cmd], {})) handler(reply);
  }

  std::map<UserCmd::Cmd, std::function<void(const void* reply)>> m_handlers;
};

}  // namespace velmo
