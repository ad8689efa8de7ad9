#pragma once

#include <unordered_map>

#include "server/database.h"

struct pg_conn;
struct pg_result;

namespace velmo::server {

// A connection to a PostgreSQL database, named by a URI as libpq reads it. Strings travel as bytes, numbers
// as 64 bits, both in binary. A conflict with another connection throws a Conflict.
class Postgres final : public Database {
 public:
  // Fails, in one line, if the database cannot be reached.
  explicit Postgres(std::string uri);

  Kind Type() const override { return Kind::kPostgres; }
  void RunScript(const char* sql) override;
  void Begin() override { RunScript("BEGIN"); }
  void AbandonTransaction() noexcept override;
  bool IsLost() const override;
  void Reconnect() override;

 private:
  using Result = std::unique_ptr<pg_result, void (*)(pg_result*)>;

  Rows Execute(const char* sql, std::span<const Value> values) override;
  const std::string& Prepared(const char* sql, std::size_t values);
  Result Checked(pg_result* result) const;
  // Names the database by its user, host, port and name, and remembers the secrets that the URI holds.
  void ReadUri();
  // A message of libpq's, in one line and without those secrets.
  std::string Reason(std::string_view message) const;

  std::string m_uri;
  std::string m_name;
  std::vector<std::string> m_secrets;
  std::unique_ptr<pg_conn, void (*)(pg_conn*)> m_connection;
  std::unordered_map<const char*, std::string> m_prepared;  // by the address of the text, for this connection
};

}  // namespace velmo::server
