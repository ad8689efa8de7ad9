/*
 * Each connection is a Link whose thread owns the ENet host from creation to destruction. In each
 * round it waits briefly for an event, applies it, then sends the frames queued since, so the
 * caller and the thread meet only at two queues and a flag. The thread leaves its loop on a stop
 * request, a service error, a disconnect or a malformed frame, and then clears the flag.
 */
#include "online/sockets/net_udp_client.h"

#include <enet/enet.h>

#include <atomic>
#include <thread>

#include "engine/base/log.h"
#include "online/sockets/net_pool.h"

namespace velmo {

// One attempt to connect, and the connection that comes of it. Only its own thread touches ENet.
class NetUDPClient::Link {
 public:
  // The thread starts last, since m_thread is declared after the flag, queues and input that it
  // uses. Destroying the Link requests a stop and joins, which can take as long as the current
  // service call, about 20 ms.
  Link(const ENetAddress& server, std::uint32_t conv)
      : m_thread([=, this](std::stop_token stop) { Serve(server, conv, stop); }) {}

  std::atomic<bool> connected = false;
  NetPool<std::string> unsent;
  NetPool<NetPacketRecv> received;

 private:
  static constexpr int kServiceMilliseconds = 20;

  void Serve(ENetAddress server, std::uint32_t conv, std::stop_token stop) {
    // Initialised once per process, by the first link's thread; if that fails, later links also
    // end without connecting.
    static const bool ready = enet_initialize() == 0;
    const std::unique_ptr<ENetHost, void (*)(ENetHost*)> host(
        ready ? enet_host_create(nullptr, 1, 1, 0, 0) : nullptr, enet_host_destroy);
    ENetPeer* const peer = host ? enet_host_connect(host.get(), &server, 1, conv) : nullptr;
    if (!peer) return;

    ENetEvent event;
    while (!stop.stop_requested() && enet_host_service(host.get(), &event, kServiceMilliseconds) >= 0 &&
           Take(event)) {
      for (const std::string& frame : unsent.TakeAll()) {
        ENetPacket* const packet = enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE);
        // ENet owns a packet once it is queued; after a failure it is still ours to destroy.
        if (enet_peer_send(peer, 0, packet) != 0) enet_packet_destroy(packet);
      }
    }
    connected = false;
    enet_peer_disconnect_now(peer, 0);
  }

  // False when the connection is over.
  bool Take(const ENetEvent& event) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      Log::Info("udp link ok");
      connected = true;
    }
    // A wait that timed out comes as an event of type NONE, and keeps the link going.
    if (event.type != ENET_EVENT_TYPE_RECEIVE) return event.type != ENET_EVENT_TYPE_DISCONNECT;

    m_input.DropRead();
    m_input.Append({reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
    enet_packet_destroy(event.packet);
    try {
      while (auto packet = CutUdpFrame(m_input)) received.Push(std::move(*packet));
      return true;
    } catch (const UserCmd::ProtocolError&) {
      return false;
    }
  }

  BytesStream m_input;
  std::jthread m_thread;
};

NetUDPClient::NetUDPClient() = default;
NetUDPClient::~NetUDPClient() = default;

bool NetUDPClient::Connect(const std::string& ip, int port, std::uint32_t conv) {
  ENetAddress server{.port = static_cast<enet_uint16>(port)};
  if (enet_address_set_host_ip(&server, ip.c_str()) != 0) return false;
  m_link = std::make_unique<Link>(server, conv);
  return true;
}

bool NetUDPClient::IsConnected() const { return m_link && m_link->connected; }

void NetUDPClient::Send(std::string frame) {
  if (IsConnected()) m_link->unsent.Push(std::move(frame));
}

std::vector<NetPacketRecv> NetUDPClient::TakeReceived() {
  return m_link ? m_link->received.TakeAll() : std::vector<NetPacketRecv>();
}

void NetUDPClient::Close() {
  if (IsConnected()) Log::Info("udp close:");
  m_link.reset();
}

}  // namespace velmo
