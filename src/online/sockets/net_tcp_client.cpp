/*
 * Runs each TCP connection as a Link with its own Asio loop and thread. Outgoing frames are posted
 * to that loop and written one at a time; incoming bytes gather in a stream, from which whole
 * frames are cut and queued until the caller takes them. An error only marks the link as
 * disconnected, so replies already queued can still be taken until the link is closed or replaced.
 */
#include "online/sockets/net_tcp_client.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <deque>
#include <thread>

#include "online/sockets/net_pool.h"

namespace velmo {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

// One attempt to connect, and the connection that comes of it. Only its own thread touches the socket.
class NetTCPClient::Link {
 public:
  explicit Link(const tcp::endpoint& server) {
    m_socket.async_connect(server, [this](error_code error) {
      if (error) return;
      m_socket.set_option(tcp::no_delay(true), error);
      connected = true;
      Receive();
    });
    m_thread = std::jthread([this] { m_loop.run(); });
  }

  // Stopping the loop lets run() return. As m_thread is declared last, it is joined first, before
  // the socket and buffers that the handlers use are destroyed.
  ~Link() { m_loop.stop(); }

  void Send(std::string frame) {
    asio::post(m_loop, [this, frame = std::move(frame)] {
      m_unsent.push_back(frame);
      // A length of 1 means no write is under way. If two more frames come during a write, the
      // length is 3 and the write's own handler goes on to them, so frames never interleave.
      if (m_unsent.size() == 1) SendNext();
    });
  }

  std::atomic<bool> connected = false;
  NetPool<NetPacketRecv> received;

 private:
  void SendNext() {
    asio::async_write(m_socket, asio::buffer(m_unsent.front()), [this](error_code error, std::size_t) {
      if (error) return Drop();
      m_unsent.pop_front();
      if (!m_unsent.empty()) SendNext();
    });
  }

  void Receive() {
    m_socket.async_read_some(asio::buffer(m_chunk), [this](error_code error, std::size_t size) {
      if (error) return Drop();
      m_input.Append({m_chunk, size});
      try {
        while (auto packet = CutTcpFrame(m_input)) received.Push(std::move(*packet));
      } catch (const UserCmd::ProtocolError&) {
        return Drop();
      }
      m_input.DropRead();
      Receive();
    });
  }

  void Drop() {
    connected = false;
    error_code ignored;
    m_socket.close(ignored);
  }

  asio::io_context m_loop;
  tcp::socket m_socket{m_loop};
  char m_chunk[8192];
  BytesStream m_input;
  std::deque<std::string> m_unsent;
  std::jthread m_thread;
};

NetTCPClient::NetTCPClient() = default;
NetTCPClient::~NetTCPClient() = default;

bool NetTCPClient::Connect(const std::string& ip, int port) {
  // An attempt still under way does not count as connected, so another call abandons it and starts
  // afresh.
  if (IsConnected()) return true;
  error_code error;
  const auto address = asio::ip::make_address_v4(ip, error);
  if (!error) m_link = std::make_unique<Link>(tcp::endpoint(address, port));
  return !error;
}

bool NetTCPClient::IsConnected() const { return m_link && m_link->connected; }

void NetTCPClient::Send(std::string frame) {
  if (IsConnected()) m_link->Send(std::move(frame));
}

std::vector<NetPacketRecv> NetTCPClient::TakeReceived() {
  return m_link ? m_link->received.TakeAll() : std::vector<NetPacketRecv>();
}

void NetTCPClient::Close() { m_link.reset(); }

}  // namespace velmo
