#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace velmo::server {

// Its views last for the handler's call only.
struct HttpRequest {
  // Where it came from: the address that a proxy on this machine gives in X-Real-IP, or else the peer's. An
  // IPv6 address stands for its /64 network, since whoever has one address there has them all.
  std::string_view client;
  std::string_view method;
  std::string_view path;
  std::string_view uploadNumber;
  std::string_view body;
};

struct HttpResponse {
  int status = 200;
  std::string body;
  const char* contentType = "application/octet-stream";
};

// HTTP/1.1 on a port. No connection ever has a thread to itself, and each has a deadline, so the idle and the
// slow hold nobody up. A connection holds memory only for what it has received: up to 4 KiB each, and beyond
// that from 32 MiB that all share; a request that would need more is answered that the server is busy.
class HttpListener {
 public:
  // Call it once, from any thread, while the listener lives.
  using Respond = std::function<void(HttpResponse)>;
  // Runs on the connections' threads, and must not wait.
  using Handler = std::function<void(const HttpRequest&, Respond)>;

  // `address` is HOST:PORT. Fails if it cannot be listened on.
  HttpListener(const std::string& address, int threads);
  ~HttpListener();

  // With the port that it got.
  std::string Url() const;
  void Start(Handler handler);
  // When it returns, the handler runs no more.
  void Stop();

 private:
  class Acceptor;
  std::unique_ptr<Acceptor> m_acceptor;
};

}  // namespace velmo::server
