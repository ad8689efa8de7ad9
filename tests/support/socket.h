#pragma once

#include <string>
#include <string_view>

namespace velmo {

// A blocking TCP socket on loopback. What fails, or takes ten seconds, throws an Error.
class Socket {
 public:
  static Socket Connect(int port);
  // On a free port, or on that one; fails when it is taken.
  static Socket Listen(int port = 0);

  Socket(Socket&& other) noexcept;
  ~Socket();

  int Port() const;
  Socket Accept() const;
  void Send(std::string_view bytes) const;
  // Whatever has arrived; empty once the other side has closed.
  std::string Receive() const;

 private:
  explicit Socket(int descriptor);

  int m_descriptor;
};

// Of "http://HOST:PORT".
int PortOf(const std::string& url);

}  // namespace velmo
