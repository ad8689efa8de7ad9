/*
 * Packets leave in the order they were pushed, and a taker swaps the whole batch out at once, so
 * it never iterates under the lock.
 */
#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace velmo {

// A queue between two threads.
template <class Packet>
class NetPool {
 public:
  void Push(Packet packet) {
    const std::scoped_lock lock(m_mutex);
    m_packets.push_back(std::move(packet));
  }

  std::vector<Packet> TakeAll() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_packets, {});
  }

 private:
  std::mutex m_mutex;
  std::vector<Packet> m_packets;
};

}  // namespace velmo
