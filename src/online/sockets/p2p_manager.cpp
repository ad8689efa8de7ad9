/*
 * Binds a UDP socket to a free port and receives on a background thread, which only queues each
 * datagram with its sender. Update empties that queue on the caller's thread, where the protocol
 * byte is read and the handler runs. Sends go the other way, posted to the socket's loop, so a
 * failure there is logged and not reported to the caller.
 */
#include "online/sockets/p2p_manager.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/post.hpp>
#include <thread>

#include "data/messages/codec.h"
#include "engine/base/log.h"
#include "online/sockets/net_pool.h"

namespace velmo {
namespace {

namespace asio = boost::asio;
using asio::ip::udp;
using boost::system::error_code;

constexpr int kPortsToTry = 1000;
constexpr int kLastPort = 65'535;
constexpr int kDevicePorts = 3;

struct Message {
  std::string datagram;
  P2PManager::Endpoint sender;
};

}  // namespace

// Once it listens, only its own thread touches the socket.
class P2PManager::Listener {
 public:
  ~Listener() { m_loop.stop(); }

  // A failed bind leaves the socket unbound, so Init can try the next port on the same object. The
  // first receive is queued before the thread starts, as run() returns at once from a loop without
  // work.
  bool Listen(int wanted) {
    error_code error;
    if (m_socket.bind(udp::endpoint(udp::v4(), wanted), error)) return false;
    port = wanted;
    Receive();
    m_thread = std::jthread([this] { m_loop.run(); });
    return true;
  }

  void Send(std::string datagram, Endpoint to) {
    asio::post(m_loop, [this, datagram = std::move(datagram), to = std::move(to)] {
      error_code error;
      const udp::endpoint target(asio::ip::make_address_v4(to.ip, error), to.port);
      if (!error) m_socket.send_to(asio::buffer(datagram), target, 0, error);
      if (error) Log::Info("{}", error.message());
    });
  }

  int port = 0;
  NetPool<Message> messages;

 private:
  // Queues itself again even after an error, so one failed receive does not end the listening.
  void Receive() {
    m_socket.async_receive_from(
        asio::buffer(m_datagram), m_sender, [this](error_code error, std::size_t size) {
          if (!error) messages.Push({{m_datagram, size}, {m_sender.address().to_string(), m_sender.port()}});
          Receive();
        });
  }

  asio::io_context m_loop;
  udp::socket m_socket{m_loop, udp::v4()};
  // Larger than any UDP datagram, whose length field has 16 bits, so none is cut short.
  char m_datagram[1 << 16];
  udp::endpoint m_sender;
  std::jthread m_thread;
};

P2PManager::P2PManager() = default;
P2PManager::~P2PManager() = default;

void P2PManager::Init() {
  // A listener from an earlier call is destroyed here, which frees its port before the search
  // begins.
  m_listener = std::make_unique<Listener>();
  for (int port = DefaultPort; port < DefaultPort + kPortsToTry && port <= kLastPort; ++port) {
    if (m_listener->Listen(port)) return Log::Info("StartListen...");
  }
  m_listener.reset();
  Log::Error("找不到可用端口");
}

void P2PManager::StopListen() {
  if (!m_listener) return;
  Log::Info("StopListen...");
  m_importantMessageId = 0;
  m_listener.reset();
}

int P2PManager::Port() const { return m_listener ? m_listener->port : 0; }

void P2PManager::Update() {
  if (!m_listener) return;
  // The batch no longer belongs to the listener, so a handler may call StopListen while it is
  // being handed out.
  for (const auto& [datagram, sender] : m_listener->messages.TakeAll()) {
    try {
      P2PReadStream stream(datagram);
      const P2PProtocal protocal = stream.ReadProtocal();
      if (onMessage) onMessage(protocal, stream, sender);
    } catch (const UserCmd::ProtocolError&) {
      // Anyone on the network can send one, so it is not worth a line in the log.
    }
  }
}

void P2PManager::SendMessage(const P2PWriteStream& stream, const Endpoint& to) {
  if (m_listener) m_listener->Send(stream.GetBytes(), to);
}

void P2PManager::SendMessageToAllDevice(const P2PWriteStream& stream) {
  for (int i = 0; i < kDevicePorts; ++i) SendMessage(stream, {"0.0.0.0", DefaultPort + i});
}

}  // namespace velmo
