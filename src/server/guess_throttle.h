#pragma once

#include <optional>
#include <string>

#include "server/records.h"

namespace velmo::server {

// Spaces out the guesses at each account's password that come from one place, however many are made at once
// and by however many servers, since it keeps its count in the database. Guesses from elsewhere, the owner's
// among them, keep their own pace. Times are Unix milliseconds; the account must be locked in `records`.
namespace GuessThrottle {

// How long this guess waits for its turn, in milliseconds, which it takes; nothing if too many are waiting
// already.
std::optional<std::int64_t> Admit(Records& records, int account, const std::string& source, std::int64_t now);
// After the right password.
void Forgive(Records& records, int account, const std::string& source);

}  // namespace GuessThrottle

}  // namespace velmo::server
