/*
 * Puts the listener, the store and the two services together and routes requests between them. A
 * POST is unpacked into a Call, whose answer may be given later, and handed to the service for its
 * path. Construction ends by starting the listener, and destruction begins by stopping it.
 */
#include "server/server.h"

#include <charconv>
#include <ctime>

#include "server/http_listener.h"
#include "server/logic_service.h"
#include "server/login_service.h"
#include "server/secrets.h"

namespace velmo::server {

class Server::Parts {
 public:
  explicit Parts(ServerOptions options) : m_options(std::move(options)) {
    Secrets::Init();
    // This still reaches m_login, which holds a reference to m_options.
    if (m_options.publicUrl.empty()) m_options.publicUrl = Url();
    if (m_options.publicUrl.ends_with('/')) m_options.publicUrl.pop_back();
    if (!m_options.clock) m_options.clock = [] { return std::time(nullptr); };
    // Last, because requests may arrive on other threads from here on.
    m_listener.Start(std::bind_front(&Parts::Route, this));
  }

  // No new requests, and the last commits while the services that asked for them are still there.
  ~Parts() {
    m_listener.Stop();
    m_store.Close();
  }

  std::string Url() const { return m_listener.Url(); }

 private:
  void Route(const HttpRequest& request, HttpListener::Respond respond) {
    const bool isPost = request.method == "POST";
    if (isPost && request.path == Protocol::kLogicPath) return Serve(m_logic, request, std::move(respond));
    if (isPost && request.path == Protocol::kLoginPath) return Serve(m_login, request, std::move(respond));
    if (request.method == "GET" && request.path == Protocol::kGroupFilePath) {
      return respond({.body = m_options.chatGroups, .contentType = "application/json"});
    }
    respond({.status = 404});
  }

  void Serve(auto& service, const HttpRequest& request, HttpListener::Respond respond) {
    std::optional<RequestFrame> frame = ReadRequestFrame(request.body);
    if (!frame) return respond({.body = BadRequest("the body is not one request frame")});

    Call call{
        .frame = std::move(*frame),
        .now = m_options.clock(),
        .source = std::string(request.client),
        .answer = [respond = std::move(respond)](std::string reply) { respond({.body = std::move(reply)}); }};
    // A missing or unreadable number leaves call.uploadNumber at its default.
    std::from_chars(request.uploadNumber.begin(), request.uploadNumber.end(), call.uploadNumber);
    try {
      service.Serve(call);
    } catch (const UserCmd::ProtocolError& error) {
      // A service that throws this has not answered yet, so the request gets exactly one reply.
      call.answer(BadRequest(error.what()));
    }
  }

  // Members are made in this order and destroyed in reverse: the options feed the rest, and the
  // services go before the store and sessions they use.
  ServerOptions m_options;
  HttpListener m_listener{m_options.listen, m_options.threads};
  Sessions m_sessions;
  Store m_store{m_options.database};
  LogicService m_logic{ReadSignTable(m_options.signTable), m_store, m_sessions};
  LoginService m_login{m_options, m_store, m_sessions};
};

Server::Server(ServerOptions options) : m_parts(std::make_unique<Parts>(std::move(options))) {}
// Defined here because unique_ptr needs the complete Parts to delete it.
Server::~Server() = default;

std::string Server::Url() const { return m_parts->Url(); }

}  // namespace velmo::server
