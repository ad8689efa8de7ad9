#pragma once

#include "online/net/net_stream_way.h"
#include "online/sockets/net_udp_client.h"

namespace velmo {

// A stream connection over reliable UDP, without a heartbeat.
class NetUdpWay : public NetStreamWay {
 public:
  NetUdpWay() : NetStreamWay(m_udp, NetSurveyItemType::Udp) {}

  bool Connect(const std::string& ip, int port, std::uint32_t conv) { return m_udp.Connect(ip, port, conv); }

 private:
  NetUDPClient m_udp;
};

}  // namespace velmo
