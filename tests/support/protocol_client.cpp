/*
 * Writes HTTP posts by hand on one open socket and picks the body out of each response. Register
 * and LogIn build on that through Ask, and a login stores the identity that later requests carry.
 */
#include "support/protocol_client.h"

namespace velmo {

using namespace UserCmd;

void ProtocolClient::Send(std::string_view path, std::string_view body) const {
  // With no upload number set, the header is left out altogether.
  const std::string number =
      uploadNumber.empty() ? "" : fmt::format("{}: {}\r\n", Protocol::kUploadNumberHeader, uploadNumber);
  m_socket.Send(fmt::format("POST {} HTTP/1.1\r\nHost: localhost\r\n{}{}Content-Length: {}\r\n\r\n{}", path,
                            number, headers, body.size(), body));
}

std::string ProtocolClient::Receive() const {
  constexpr std::string_view kLength = "Content-Length: ";
  constexpr std::string_view kBlankLine = "\r\n\r\n";
  std::string response;
  // A response can arrive in pieces and the connection stays open after it, so only Content-Length
  // tells where it ends. The sizes must be equal: receive each response before sending the next
  // request.
  while (true) {
    const std::string more = m_socket.Receive();
    if (more.empty()) Fail("the server has closed the connection");
    response += more;
    const std::size_t blank = response.find(kBlankLine);
    if (blank == response.npos) continue;
    std::string body = response.substr(blank + kBlankLine.size());
    if (body.size() == std::stoul(response.substr(response.find(kLength) + kLength.size()))) return body;
  }
}

int ProtocolClient::Register(const std::string& name, const std::string& password, int type) const {
  return Ask(ReqRegisterUser{.Uid = name, .Pwd = password, .Ua = "", .Type = type}).State;
}

int ProtocolClient::LogIn(const std::string& name, const std::string& password, int type) {
  const RetLogin reply =
      Ask(ReqLogin{.Uid = name, .Cdk = password, .NickName = "", .Ua = "", .HeadUrl = "", .LoginType = type});
  // A refused login keeps the earlier identity. A success without a token throws.
  if (reply.State == 0) identity = {reply.UserId, reply.Token.value()};
  return reply.State;
}

void ProtocolClient::Enter(const std::string& openId) {
  // The state is ignored, as the id may be registered already; the login decides.
  Register(openId, "", 1);
  if (LogIn(openId, "", 1) != 0) Fail("{} cannot log in", openId);
}

const char* ProtocolClient::PathOf(Cmd cmd) {
  // Commands are split by number: PROTOCOL_ReqRoleLogin and those above it take the logic path.
  return cmd < Cmd::PROTOCOL_ReqRoleLogin ? Protocol::kLoginPath : Protocol::kLogicPath;
}

}  // namespace velmo
