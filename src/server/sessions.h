#pragma once

#include <mutex>
#include <unordered_map>

#include "data/messages/frames.h"
#include "server/records.h"

namespace velmo::server {

// Who is logged in. An account has one session, which the next login replaces and 30 idle days end. Servers
// that share the database know the same sessions; what one of them has vouched for lately, it takes on trust
// for a minute.
class Sessions {
 public:
  // Ends the account's last session.
  void Begin(Records& records, int account, const std::string& token, std::int64_t now);
  // The sender's account, if the token is that of its session.
  std::optional<Account> Check(Records& records, const Identity& sender, std::int64_t now);
  // True if Check has vouched for the sender in the last minute. Needs no database, and may be asked from any
  // thread.
  bool WasJustChecked(const Identity& sender, std::int64_t now);

 private:
  struct Checked {
    std::string tokenHash;
    std::int64_t lastSeen = 0;
    std::int64_t checkedAt = 0;
  };

  std::mutex m_mutex;
  std::unordered_map<int, Checked> m_checked;
};

}  // namespace velmo::server
