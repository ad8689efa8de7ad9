/*
 * Wraps a TCP descriptor that closes with its object and turns failed calls into errors. Connect
 * and Listen make the descriptor and Accept takes one from the system; all three pass it through
 * the private constructor, which checks it and sets its options.
 */
#include "support/socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <utility>

#include "engine/base/error.h"

namespace velmo {
namespace {

int NewDescriptor() { return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); }

// connect and bind take the same parameters, so one function type serves both.
int AtLoopback(decltype(connect) operation, int descriptor, int port) {
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  return operation(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

}  // namespace

Socket::Socket(int descriptor) : m_descriptor(descriptor) {
  if (descriptor < 0) Fail("there is no socket");
  // On Linux this limits accept as well as recv, so a listener does not wait forever either.
  const timeval patience{.tv_sec = 10};
  const int on = 1;
  setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// The -1 left behind keeps the other's destructor from closing the descriptor.
Socket::Socket(Socket&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}

Socket::~Socket() {
  if (m_descriptor >= 0) close(m_descriptor);
}

Socket Socket::Connect(int port) {
  // Owned before it connects, so a failure closes it.
  Socket made(NewDescriptor());
  if (AtLoopback(connect, made.m_descriptor, port) != 0) Fail("nobody listens on port {}", port);
  return made;
}

Socket Socket::Listen(int port) {
  Socket made(NewDescriptor());
  // Port 0 lets the system choose a free one, which Port() then reports.
  if (AtLoopback(bind, made.m_descriptor, port) != 0 || listen(made.m_descriptor, SOMAXCONN) != 0)
    Fail("cannot listen on port {}", port);
  return made;
}

int Socket::Port() const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

Socket Socket::Accept() const { return Socket(accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC)); }

void Socket::Send(std::string_view bytes) const {
  // With MSG_NOSIGNAL a closed peer gives an error instead of a SIGPIPE that ends the process.
  if (send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes)) Fail("cannot send");
}

std::string Socket::Receive() const {
  char bytes[4096];
  const ssize_t size = recv(m_descriptor, bytes, sizeof bytes, 0);
  // A timeout comes here as -1; a size of 0 means the peer has closed, and gives the empty string.
  if (size < 0) Fail("cannot receive");
  return std::string(bytes, size);
}

int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

}  // namespace velmo
