#pragma once

#include <functional>

#include "data/messages/frames.h"
#include "data/messages/system_messages.h"
#include "server/store.h"

namespace velmo::server {

// One request frame on its way to its reply.
struct Call {
  RequestFrame frame;
  std::int64_t now = 0;           // Unix seconds
  std::int64_t uploadNumber = 0;  // 0 if the client sent none
  std::string source;             // the client's address, or its network
  // Takes the reply frame, once and from any thread.
  std::function<void(std::string)> answer;

  // Throws a ProtocolError if the body is no such message.
  template <class Request>
  Request Read() const {
    return UserCmd::Deserialize<Request>(frame.body);
  }

  // Answers with the frame that `work` returns, but only once its changes have been committed.
  void AnswerFrom(Store& store, std::function<std::string(Records&)> work) const;
};

// Error replies.
std::string BadRequest(const std::string& reason);
std::string NotLoggedIn();
std::string Unavailable();

}  // namespace velmo::server
