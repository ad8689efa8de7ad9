#pragma once

#include "data/messages/all_messages.h"
#include "data/messages/frames.h"
#include "support/socket.h"

namespace velmo {

// Talks to a server on one open connection, with nothing of the game around it.
class ProtocolClient {
 public:
  explicit ProtocolClient(const std::string& url) : m_socket(Socket::Connect(PortOf(url))) {}

  Identity identity{.token = Protocol::kDefaultInitialToken};
  std::string uploadNumber;
  std::string headers;  // more header lines, each ending in "\r\n"

  // The two halves of an HTTP post; the second gives the response's body.
  void Send(std::string_view path, std::string_view body) const;
  std::string Receive() const;

  template <class Request>
  void Send(const Request& request) const {
    Send(PathOf(Request::kCmd), WriteRequest(identity, request));
  }

  // Fails if the reply is of another kind.
  template <class Reply>
  Reply Receive() const {
    const ReplyFrame frame = ReadReplyFrame(Receive()).value();
    if (frame.cmd != Reply::kCmd) Fail("the reply's command is {}", static_cast<int>(frame.cmd));
    return UserCmd::Deserialize<Reply>(frame.body);
  }

  template <class Request, class Reply = typename Request::Reply>
  Reply Ask(const Request& request) const {
    Send(request);
    return Receive<Reply>();
  }

  // The code of the error reply that the request must get.
  template <class Request>
  UserCmd::MsgErrorCode Refusal(const Request& request) const {
    return Ask<Request, UserCmd::RetError>(request).Code;
  }

  // Each gives the reply's state. A successful login sets the identity.
  int Register(const std::string& name, const std::string& password, int type = 0) const;
  int LogIn(const std::string& name, const std::string& password, int type = 0);
  // Registers an open id if need be, and logs in with it.
  void Enter(const std::string& openId);

  static const char* PathOf(UserCmd::Cmd cmd);

 private:
  Socket m_socket;
};

}  // namespace velmo
