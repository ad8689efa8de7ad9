/*
 * Spaces out the guesses at one account from one source by giving each a turn; an admitted guess
 * gets the milliseconds until its turn.
 */
#include "server/guess_throttle.h"

#include <algorithm>

namespace velmo::server::GuessThrottle {
namespace {

constexpr int kFreeGuesses = 3;
constexpr std::int64_t kFirstGap = 250;
constexpr std::int64_t kLongestGap = 4000;
constexpr std::int64_t kLongestWait = 8000;  // the game gives up after 10 seconds
constexpr std::int64_t kMemory = 15 * 60 * 1000;

std::int64_t GapAfter(int guesses) {
  if (guesses < kFreeGuesses) return 0;
  // Gaps run 250, 500, 1000, 2000, then stay at 4000; limiting the shift keeps a large count from
  // overflowing.
  return std::min(kFirstGap << std::min(guesses - kFreeGuesses, 8), kLongestGap);
}

}  // namespace

std::optional<std::int64_t> Admit(Records& records, int account, const std::string& source,
                                  std::int64_t now) {
  records.ForgetGuessesBefore(account, now - kMemory);
  const Guesses guesses = records.FindGuesses(account, source);
  // From count 0, guesses at one instant wait 0, 0, 0, 250, 750, 1750, 3750 and 7750. The ninth
  // would wait 11750, so it is refused, and being unsaved it delays no later turn.
  const std::int64_t turn = std::max(now, guesses.lastTurn + GapAfter(guesses.count));
  if (turn - now > kLongestWait) return {};
  records.SaveGuesses(account, source, {guesses.count + 1, turn});
  return turn - now;
}

void Forgive(Records& records, int account, const std::string& source) {
  records.ForgetGuesses(account, source);
}

}  // namespace velmo::server::GuessThrottle
