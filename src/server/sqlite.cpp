#include "server/sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

#include "engine/base/error.h"

namespace velmo::server {
namespace {

constexpr int kBusyMilliseconds = 5000;

// Names the file, and what the system said where it said anything: "disk I/O error" alone could be a full
// disk or a failing one.
void Check(int result, sqlite3* connection) {
  if (result == SQLITE_OK) return;
  const int reason = sqlite3_system_errno(connection);
  Fail("database {}: {}{}", sqlite3_db_filename(connection, "main"), sqlite3_errmsg(connection),
       reason ? fmt::format(" ({})", std::strerror(reason)) : "");
}

void Check(int result, sqlite3_stmt* statement) { Check(result, sqlite3_db_handle(statement)); }

// SQLite would let every user of the machine read a file that it makes.
void CreatePrivately(const std::string& file) {
  const int created = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (created >= 0) close(created);
}

}  // namespace

Rows::Rows(sqlite3_stmt* statement) : m_statement(statement, sqlite3_reset) {}

bool Rows::Next() {
  const int result = sqlite3_step(m_statement.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result, m_statement.get());
  return result == SQLITE_ROW;
}

std::int64_t Rows::Number(int column) const { return sqlite3_column_int64(m_statement.get(), column); }

std::string Rows::Bytes(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement.get(), column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(m_statement.get(), column)) : std::string();
}

void Rows::Bind(std::int64_t number) {
  Check(sqlite3_bind_int64(m_statement.get(), ++m_bound, number), m_statement.get());
}

void Rows::Bind(std::string_view text) {
  Check(sqlite3_bind_text64(m_statement.get(), ++m_bound, text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8),
        m_statement.get());
}

void Rows::Bind(Blob blob) {
  Check(sqlite3_bind_blob64(m_statement.get(), ++m_bound, blob.bytes.data(), blob.bytes.size(),
                            SQLITE_TRANSIENT),
        m_statement.get());
}

Sqlite::Sqlite(const std::string& file) : m_connection(nullptr, sqlite3_close) {
  CreatePrivately(file);
  sqlite3* connection = nullptr;
  const int result =
      sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  m_connection.reset(connection);
  if (result != SQLITE_OK) Fail("cannot open the database {}: {}", file, sqlite3_errstr(result));
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
}

void Sqlite::RunScript(const char* sql) {
  Check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr), m_connection.get());
}

void Sqlite::AbandonTransaction() noexcept {
  sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3_stmt* Sqlite::Prepared(const char* sql) {
  if (const auto found = m_prepared.find(sql); found != m_prepared.end()) return found->second.get();
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v3(m_connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr),
        m_connection.get());
  m_prepared.try_emplace(sql, statement, sqlite3_finalize);
  return statement;
}

}  // namespace velmo::server
