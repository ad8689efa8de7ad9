#pragma once

#include <mutex>
#include <optional>
#include <unordered_map>

namespace velmo::server {

// Spaces out the guesses at each account's password, however many are made at once, but never locks its owner
// out. For any thread; times are seconds on a steady clock.
class GuessThrottle {
 public:
  // How long this guess waits for its turn; nothing if too many are waiting already.
  std::optional<double> Admit(int account, double now);
  // After the right password.
  void Forgive(int account);

 private:
  struct Guesses {
    int count = 0;
    double lastTurn = 0;
  };

  std::mutex m_mutex;
  std::unordered_map<int, Guesses> m_guesses;
};

}  // namespace velmo::server
