#pragma once

#include <unordered_map>

#include "server/database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace velmo::server {

// A SQLite file, made readable by its owner only if it is missing.
class Sqlite final : public Database {
 public:
  explicit Sqlite(const std::string& file);

  Kind Type() const override { return Kind::kSqlite; }
  void RunScript(const char* sql) override;
  void Begin() override { RunScript("BEGIN IMMEDIATE"); }
  void AbandonTransaction() noexcept override;

 private:
  Rows Execute(const char* sql, std::span<const Value> values) override;
  sqlite3_stmt* Prepared(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
  std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> m_prepared;
};

}  // namespace velmo::server
