#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/error.h"

namespace velmo::server {

// Bytes that are not text.
struct Blob {
  std::string_view bytes;
};

// What a statement binds, for as long as it runs.
using Value = std::variant<std::int64_t, std::string_view, Blob>;

// A statement that lost a race with another connection: a deadlock, or a key that another transaction added
// meanwhile. The whole transaction is worth trying again.
struct Conflict : Error {
  using Error::Error;
};

// The rows of one run of a statement, read in full.
class Rows {
 public:
  using Cell = std::variant<std::monostate, std::int64_t, std::string>;

  // Steps to the next row, if there is one.
  bool Next() { return ++m_current < m_rows.size(); }
  // NULL reads as 0, or as empty.
  std::int64_t Number(int column) const;
  int Int(int column) const { return static_cast<int>(Number(column)); }
  std::string Bytes(int column) const;

  void Add(std::vector<Cell> row) { m_rows.push_back(std::move(row)); }

 private:
  std::vector<std::vector<Cell>> m_rows;
  std::size_t m_current = -1;
};

// A connection to a database, for one thread at a time. Every failure throws an Error with the database's
// reason, and never with a password.
class Database {
 public:
  enum class Kind { kSqlite, kPostgres };

  virtual ~Database() = default;
  virtual Kind Type() const = 0;

  // `sql` is a literal, by whose address the prepared statement is kept. Each "?" takes the next value.
  Rows Query(const char* sql, const auto&... values) {
    const std::array<Value, sizeof...(values)> bound{Bound(values)...};
    return Execute(sql, bound);
  }
  void Run(const char* sql, const auto&... values) { Query(sql, values...); }

  // Statements without values, one after the other.
  virtual void RunScript(const char* sql) = 0;
  // A transaction that may write.
  virtual void Begin() = 0;
  // Rolls back, if there is anything to.
  virtual void AbandonTransaction() noexcept = 0;

  // Whether the connection has been lost, and must be made again before it is of use.
  virtual bool IsLost() const { return false; }
  virtual void Reconnect() {}

 protected:
  virtual Rows Execute(const char* sql, std::span<const Value> values) = 0;

 private:
  static Value Bound(std::integral auto number) { return static_cast<std::int64_t>(number); }
  static Value Bound(std::string_view text) { return text; }
  static Value Bound(Blob blob) { return blob; }
};

// Whether `where` names a PostgreSQL database, as a "postgresql://" or "postgres://" URI; otherwise it is a
// SQLite file.
bool IsPostgresUri(std::string_view where);
// A SQLite file, made if it is missing, or a PostgreSQL database.
std::unique_ptr<Database> OpenDatabase(const std::string& where);

}  // namespace velmo::server
