#include "server/guess_throttle.h"

#include <algorithm>
#include <cmath>

namespace velmo::server {
namespace {

constexpr int kFreeGuesses = 3;
constexpr double kFirstGap = 0.25;
constexpr double kLongestGap = 4;
constexpr double kLongestWait = 8;  // the game gives up after 10 seconds
constexpr double kMemory = 15 * 60;

double GapAfter(int guesses) {
  return guesses < kFreeGuesses ? 0 : std::min(std::ldexp(kFirstGap, guesses - kFreeGuesses), kLongestGap);
}

}  // namespace

std::optional<double> GuessThrottle::Admit(int account, double now) {
  const std::scoped_lock lock(m_mutex);
  Guesses& guesses = m_guesses[account];
  if (now - guesses.lastTurn > kMemory) guesses = {};
  const double turn = std::max(now, guesses.lastTurn + GapAfter(guesses.count));
  if (turn - now > kLongestWait) return {};
  guesses = {guesses.count + 1, turn};
  return turn - now;
}

void GuessThrottle::Forgive(int account) {
  const std::scoped_lock lock(m_mutex);
  m_guesses.erase(account);
}

}  // namespace velmo::server
