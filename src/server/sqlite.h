#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace velmo::server {

// Bytes that are not text.
struct Blob {
  std::string_view bytes;
};

// The rows of one run of a statement.
class Rows {
 public:
  // Steps to the next row, if there is one.
  bool Next();
  // NULL reads as 0, or as empty.
  std::int64_t Number(int column) const;
  int Int(int column) const { return static_cast<int>(Number(column)); }
  std::string Bytes(int column) const;

 private:
  friend class Sqlite;
  explicit Rows(sqlite3_stmt* statement);

  void Bind(std::int64_t number);
  void Bind(std::string_view text);
  void Bind(Blob blob);

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement;  // reset, not freed
  int m_bound = 0;
};

// A connection, for one thread at a time. Every failure throws an Error with SQLite's reason.
class Sqlite {
 public:
  explicit Sqlite(const std::string& file);

  void RunScript(const char* sql);
  // Rolls back, if there is anything to.
  void AbandonTransaction() noexcept;

  // `sql` is a literal, by whose address the prepared statement is kept. Each "?" takes the next value.
  Rows Query(const char* sql, const auto&... values) {
    Rows rows(Prepared(sql));
    (rows.Bind(values), ...);
    return rows;
  }

  void Run(const char* sql, const auto&... values) { Query(sql, values...).Next(); }

 private:
  sqlite3_stmt* Prepared(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
  std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> m_prepared;
};

}  // namespace velmo::server
