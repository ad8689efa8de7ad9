/*
 * Runs SQL over one SQLite connection. Execute gets a statement from the cache behind Prepared,
 * binds the values, steps through the results and copies every cell out, so the rows stay valid
 * after the statement is reset. Results that matter go through Check, which ends in Fail with
 * SQLite's own message. The connection is opened without SQLite's mutex, so two threads must not
 * use it at the same time.
 */
#include "server/sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

namespace velmo::server {
namespace {

// The longest that a call waits for a lock held by another connection before it gives up as busy.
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
  // With O_EXCL an existing file is left alone, permissions included. Other failures need no
  // report here, as the opening that follows will fail on a missing file.
  const int created = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (created >= 0) close(created);
}

void Bind(sqlite3_stmt* statement, int index, const Value& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    return Check(sqlite3_bind_int64(statement, index, *number), statement);
  }
  if (const auto* text = std::get_if<std::string_view>(&value)) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view has to last no longer than this
    // call.
    return Check(
        sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        statement);
  }
  const std::string_view bytes = std::get<Blob>(value).bytes;
  Check(sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT), statement);
}

Rows::Cell CellOf(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      // A float loses its fraction here: 2.75 is read as 2.
      return sqlite3_column_int64(statement, column);
    default: {
      // SQLite gives a null pointer for a blob of no bytes, which std::string must not be handed.
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      return std::string(bytes ? bytes : "", sqlite3_column_bytes(statement, column));
    }
  }
}

}  // namespace

Sqlite::Sqlite(const std::string& file) : m_connection(nullptr, sqlite3_close) {
  CreatePrivately(file);
  sqlite3* connection = nullptr;
  // SQLITE_OPEN_CREATE is left out, so SQLite cannot make the file itself with wider permissions.
  const int result =
      sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  // Owned before the result is looked at, because a failed opening usually hands back a connection
  // too, and that has to be closed.
  m_connection.reset(connection);
  if (result != SQLITE_OK) Fail("cannot open the database {}: {}", file, sqlite3_errstr(result));
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
}

void Sqlite::RunScript(const char* sql) {
  Check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr), m_connection.get());
}

void Sqlite::AbandonTransaction() noexcept {
  // The result is ignored: after some errors SQLite has already rolled back by itself, and then
  // this statement fails harmlessly.
  sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

Rows Sqlite::Execute(const char* sql, std::span<const Value> values) {
  sqlite3_stmt* statement = Prepared(sql);
  // Resets on return and on a throw alike. A statement left in the middle of its rows would hold
  // its read lock and refuse new bindings.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> reset(statement, sqlite3_reset);
  // Bindings outlive a reset. Once cleared, a parameter that gets no value is NULL instead of what
  // the last call bound.
  sqlite3_clear_bindings(statement);
  // SQLite counts parameters from 1, so values[0] goes to parameter 1.
  for (std::size_t i = 0; i < values.size(); ++i) Bind(statement, static_cast<int>(i) + 1, values[i]);

  Rows rows;
  const int columns = sqlite3_column_count(statement);
  for (int result; (result = sqlite3_step(statement)) != SQLITE_DONE;) {
    if (result != SQLITE_ROW) Check(result, statement);
    std::vector<Rows::Cell> row;
    for (int column = 0; column < columns; ++column) row.push_back(CellOf(statement, column));
    rows.Add(std::move(row));
  }
  return rows;
}

// The cache compares the address of the text, not its content. Callers must pass strings that stay
// in place unchanged, such as literals: a buffer refilled with other SQL would get the old
// statement back.
sqlite3_stmt* Sqlite::Prepared(const char* sql) {
  if (const auto found = m_prepared.find(sql); found != m_prepared.end()) return found->second.get();
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v3(m_connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr),
        m_connection.get());
  m_prepared.try_emplace(sql, statement, sqlite3_finalize);
  return statement;
}

}  // namespace velmo::server
