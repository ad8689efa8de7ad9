/*
 * Chooses the database engine by the form of the address, and reads result cells leniently: one of
 * another type yields zero or empty.
 */
#include "server/database.h"

#include "server/postgres.h"
#include "server/sqlite.h"

namespace velmo::server {

std::int64_t Rows::Number(int column) const {
  // at() throws std::out_of_range before the first Next() and after the last row.
  const Cell& cell = m_rows.at(m_current).at(column);
  const auto* number = std::get_if<std::int64_t>(&cell);
  return number ? *number : 0;
}

std::string Rows::Bytes(int column) const {
  const Cell& cell = m_rows.at(m_current).at(column);
  const auto* bytes = std::get_if<std::string>(&cell);
  return bytes ? *bytes : std::string();
}

bool IsPostgresUri(std::string_view where) {
  return where.starts_with("postgresql://") || where.starts_with("postgres://");
}

std::unique_ptr<Database> OpenDatabase(const std::string& where) {
  if (IsPostgresUri(where)) return std::make_unique<Postgres>(where);
  return std::make_unique<Sqlite>(where);
}

}  // namespace velmo::server
