#include "server/sessions.h"

#include "server/secrets.h"

namespace velmo::server {
namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kIdleLimit = 30 * 24 * kHour;
// How exactly the database knows when a player was last seen: a heartbeat is not worth a write.
constexpr std::int64_t kSeenPrecision = kHour;
// How long a check stands here, where a login that another server took would not be seen.
constexpr std::int64_t kTrustChecked = 60;

}  // namespace

void Sessions::Begin(Records& records, int account, const std::string& token, std::int64_t now) {
  records.BeginSession(account, Secrets::HashToken(token), now);
  const std::scoped_lock lock(m_mutex);
  m_checked.erase(account);
}

std::optional<Account> Sessions::Check(Records& records, const Identity& sender, std::int64_t now) {
  std::optional<Account> account = records.AccountById(sender.uid);
  if (!account || !Secrets::Same(account->tokenHash, Secrets::HashToken(sender.token))) return {};
  if (now - account->lastSeen > kIdleLimit) return {};
  if (now - account->lastSeen >= kSeenPrecision) {
    account->lastSeen = now;
    records.MarkSeen(account->id, now);
  }
  const std::scoped_lock lock(m_mutex);
  m_checked[account->id] = {account->tokenHash, account->lastSeen, now};
  return account;
}

bool Sessions::WasJustChecked(const Identity& sender, std::int64_t now) {
  const std::string tokenHash = Secrets::HashToken(sender.token);
  const std::scoped_lock lock(m_mutex);
  const auto found = m_checked.find(sender.uid);
  if (found == m_checked.end()) return false;
  const Checked& checked = found->second;
  return now - checked.checkedAt < kTrustChecked && now - checked.lastSeen < kSeenPrecision &&
         Secrets::Same(checked.tokenHash, tokenHash);
}

}  // namespace velmo::server
