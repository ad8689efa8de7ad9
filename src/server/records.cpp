/*
 * Keeps accounts, archives, sign-ins and redeem codes in SQLite, with one short statement or two
 * behind each method. Archives and gifts are stored as serialized PlayerData, while what must be
 * searched or changed alone has a column of its own. Nothing here opens a transaction except the
 * schema script, so callers that read and then write must hold one around both.
 */
#include "server/records.h"

#include "data/messages/codec.h"

namespace velmo::server {
namespace {

using UserCmd::PlayerData;

// Can run at every start, since existing tables are left alone. BEGIN IMMEDIATE takes the write
// lock at once, so that two processes starting together go one after the other. Many accounts may
// have no bound_open_id, because SQLite does not count NULLs as duplicates.
constexpr const char* kSchema = R"(
  BEGIN IMMEDIATE;
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL,
    bound_open_id TEXT UNIQUE,
    test_rights INTEGER NOT NULL DEFAULT 0,
    token_hash BLOB,
    last_seen INTEGER,
    last_upload_number INTEGER,
    archive_time INTEGER,
    archive BLOB NOT NULL);
  CREATE TABLE IF NOT EXISTS sign_ins (
    account INTEGER NOT NULL REFERENCES accounts,
    time INTEGER NOT NULL,
    PRIMARY KEY (account, time)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS codes (
    code TEXT PRIMARY KEY,
    gift BLOB NOT NULL,  -- an archive with just the diamonds, costumes and coaches
    test_rights INTEGER NOT NULL,
    used_by INTEGER REFERENCES accounts) WITHOUT ROWID;
  COMMIT;
)";

}  // namespace

Records::Records(Sqlite& sqlite) : m_sqlite(sqlite) { m_sqlite.RunScript(kSchema); }

// Account is filled by position, so the order of the columns, the indices and the fields of
// Account must change together.
std::optional<Account> Records::AccountById(int id) {
  Rows row = m_sqlite.Query(
      "SELECT name, password_hash, bound_open_id, test_rights, token_hash, last_seen, last_upload_number "
      "FROM accounts WHERE id = ?",
      id);
  if (!row.Next()) return {};
  return Account{id,         row.Bytes(0), row.Bytes(1),  row.Bytes(2),
                 row.Int(3), row.Bytes(4), row.Number(5), row.Number(6)};
}

std::optional<Account> Records::AccountByName(const std::string& name) {
  // ?1 stands twice for the one value. Each column is unique only by itself, so whoever adds a
  // name or binds an open id must check it against both.
  Rows row = m_sqlite.Query("SELECT id FROM accounts WHERE name = ?1 OR bound_open_id = ?1", name);
  return row.Next() ? AccountById(row.Int(0)) : std::nullopt;
}

// The archive is needed from the start, since its column takes no NULL and has no default.
void Records::AddAccount(const std::string& name, const std::string& passwordHash,
                         const PlayerData& archive) {
  m_sqlite.Run("INSERT INTO accounts (name, password_hash, archive) VALUES (?, ?, ?)", name, passwordHash,
               Blob{Serialize(archive)});
}

void Records::BindOpenId(int account, const std::string& openId) {
  m_sqlite.Run("UPDATE accounts SET bound_open_id = ? WHERE id = ?", openId, account);
}

void Records::GrantTestRights(int account) {
  m_sqlite.Run("UPDATE accounts SET test_rights = 1 WHERE id = ?", account);
}

// Replacing the hash ends the account's earlier session, and upload numbers start again from 0.
void Records::BeginSession(int account, const std::string& tokenHash, std::int64_t now) {
  m_sqlite.Run("UPDATE accounts SET token_hash = ?, last_seen = ?, last_upload_number = 0 WHERE id = ?",
               Blob{tokenHash}, now, account);
}

void Records::MarkSeen(int account, std::int64_t now) {
  m_sqlite.Run("UPDATE accounts SET last_seen = ? WHERE id = ?", now, account);
}

PlayerData Records::Archive(int account) {
  Rows row = m_sqlite.Query("SELECT archive, archive_time FROM accounts WHERE id = ?", account);
  if (!row.Next()) Fail("there is no account {}", account);
  auto archive = UserCmd::Deserialize<PlayerData>(row.Bytes(0));
  // The column overrides the time inside the blob, which SaveUpload may have written with another
  // value.
  archive.UpTime = row.Int(1);
  return archive;
}

void Records::SaveArchive(int account, const PlayerData& archive) {
  m_sqlite.Run("UPDATE accounts SET archive = ?, archive_time = ? WHERE id = ?", Blob{Serialize(archive)},
               archive.UpTime, account);
}

void Records::SaveUpload(int account, const PlayerData& archive, std::int64_t uploadNumber) {
  m_sqlite.Run("UPDATE accounts SET archive = ?, last_upload_number = ? WHERE id = ?",
               Blob{Serialize(archive)}, uploadNumber, account);
}

std::vector<std::int64_t> Records::SignIns(int account) {
  std::vector<std::int64_t> times;
  Rows rows = m_sqlite.Query("SELECT time FROM sign_ins WHERE account = ? ORDER BY time", account);
  while (rows.Next()) times.push_back(rows.Number(0));
  return times;
}

// Account and time form the primary key, so a second sign-in with the same time is refused.
void Records::AddSignIn(int account, std::int64_t time) {
  m_sqlite.Run("INSERT INTO sign_ins VALUES (?, ?)", account, time);
}

std::optional<RedeemCode> Records::FindCode(const std::string& code) {
  Rows row = m_sqlite.Query("SELECT gift, test_rights, used_by FROM codes WHERE code = ?", code);
  if (!row.Next()) return {};
  const auto gift = UserCmd::Deserialize<PlayerData>(row.Bytes(0));
  // Gift lists costumes before coaches, so Coats comes before Roles. Account ids start at 1, so a
  // nonzero used_by means that the code was used.
  return RedeemCode{{gift.Diamond, gift.Coats, gift.Roles, row.Int(1) != 0}, row.Int(2) != 0};
}

bool Records::AddCode(const std::string& code, const Gift& gift) {
  // An existing code is left as it is, used or not, and the caller gets false instead of a broken
  // constraint.
  if (FindCode(code)) return false;
  const PlayerData goods{.Diamond = gift.diamonds, .Roles = gift.coaches, .Coats = gift.costumes};
  m_sqlite.Run("INSERT INTO codes (code, gift, test_rights) VALUES (?, ?, ?)", code, Blob{Serialize(goods)},
               gift.testRights);
  return true;
}

// Does not look whether the code was used already and would overwrite its user; check FindCode
// first, in the same transaction.
void Records::UseCode(const std::string& code, int account) {
  m_sqlite.Run("UPDATE codes SET used_by = ? WHERE code = ?", account, code);
}

}  // namespace velmo::server
