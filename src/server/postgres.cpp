/*
 * Runs SQL over one libpq connection and turns replies into Rows. Execute prepares a statement the
 * first time its text is seen, sends the values in binary and decodes the cells, while scripts and
 * transaction commands go through RunScript as plain text. Their replies pass through Checked,
 * which frees them on failure and separates conflicts, which can be tried again, from other
 * errors. Statements that were prepared belong to the connection, so Reconnect forgets them. Error
 * texts name the database without its password.
 */
#include "server/postgres.h"

#include <endian.h>
#include <libpq-fe.h>

#include <cstring>

namespace velmo::server {
namespace {

// Built-in types have fixed ids in PostgreSQL's catalog, so they need not be looked up.
constexpr Oid kBool = 16;
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;

// libpq's messages run over several lines, and this one is logged in one.
std::string OneLine(std::string_view text) {
  // Each run of blanks becomes one space, and none is kept at either end: "a\n\t b\n" gives "a b".
  std::string line;
  for (const char c : text) {
    const bool space = c == '\n' || c == '\t' || c == '\r' || c == ' ';
    if (!space) {
      line += c;
    } else if (!line.empty() && line.back() != ' ') {
      line += ' ';
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// The URI comes last, so that what it says overrides these.
PGconn* Connect(const std::string& uri) {
  const char* keywords[] = {"connect_timeout",
                            "keepalives_idle",
                            "keepalives_interval",
                            "keepalives_count",
                            "tcp_user_timeout",
                            "application_name",
                            "dbname",
                            nullptr};
  // libpq takes tcp_user_timeout in milliseconds, so 15000 is 15 seconds; the other times are in
  // seconds.
  const char* values[] = {"5", "10", "5", "3", "15000", "velmo-server", uri.c_str(), nullptr};
  // The 1 lets libpq expand dbname as a whole URI; without it the URI would be taken for a plain
  // database name.
  return PQconnectdbParams(keywords, values, 1);
}

// Without this, libpq prints notices on stderr, such as the one for a table that exists already.
void Ignore(void*, const char*) {}

// Another connection's transaction got there first: trying again sees what it did.
bool IsConflict(const char* state) {
  // These are a serialization failure, a deadlock and a broken unique constraint. The last counts
  // because another transaction may insert a key after this one looked for it. The state is null
  // when libpq itself made the error.
  return state && (std::strcmp(state, "40001") == 0 || std::strcmp(state, "40P01") == 0 ||
                   std::strcmp(state, "23505") == 0);
}

// PostgreSQL sends binary numbers with the high byte first. The cast through the signed type of
// the same width keeps the sign: FF FE in two bytes gives -2, not 65534.
std::int64_t NumberOf(const char* bytes, int length) {
  switch (length) {
    case 1:
      return bytes[0] != 0;
    case 2: {
      std::uint16_t number;
      std::memcpy(&number, bytes, 2);
      return static_cast<std::int16_t>(be16toh(number));
    }
    case 4: {
      std::uint32_t number;
      std::memcpy(&number, bytes, 4);
      return static_cast<std::int32_t>(be32toh(number));
    }
    default: {
      std::uint64_t number = 0;
      std::memcpy(&number, bytes, std::min(length, 8));
      return static_cast<std::int64_t>(be64toh(number));
    }
  }
}

// "?" becomes "$1", "$2" and so on.
std::string Numbered(const char* sql) {
  // Every question mark is replaced, even inside a quoted string, so statements may use it only as
  // a plain placeholder. A numbered "?1" would turn into "$11".
  std::string numbered;
  int next = 0;
  for (const char* c = sql; *c; ++c) {
    if (*c == '?') {
      numbered += fmt::format("${}", ++next);
    } else {
      numbered += *c;
    }
  }
  return numbered;
}

}  // namespace

Postgres::Postgres(std::string uri) : m_uri(std::move(uri)), m_connection(nullptr, PQfinish) {
  // Must come first: Reconnect puts m_name into its errors and needs m_secrets to mask them.
  ReadUri();
  Reconnect();
}

void Postgres::ReadUri() {
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(m_uri.c_str(), &error);
  if (!options) {
    // The parser's message can quote parts of the URI, so it is dropped and not passed on.
    PQfreemem(error);
    Fail("libpq cannot read the database's URI");
  }
  std::string user, host, port, name;
  for (const PQconninfoOption* option = options; option->keyword; ++option) {
    // The parser lists every option it knows, with a null value for those that the URI leaves out.
    if (!option->val) continue;
    const std::string_view keyword = option->keyword;
    if (keyword == "user") user = option->val;
    if (keyword == "host") host = option->val;
    if (keyword == "port") port = option->val;
    if (keyword == "dbname") name = option->val;
    if (keyword == "password" || keyword == "sslpassword") m_secrets.emplace_back(option->val);
  }
  PQconninfoFree(options);
  m_name = fmt::format("postgresql://{}{}{}{}/{}", user, user.empty() ? "" : "@", host,
                       port.empty() ? "" : ":" + port, name);
}

std::string Postgres::Reason(std::string_view message) const {
  std::string reason = OneLine(message);
  for (const std::string& secret : m_secrets) {
    // An empty secret would be found at position 0 again and again, hence the test.
    for (std::size_t at; !secret.empty() && (at = reason.find(secret)) != reason.npos;)
      reason.replace(at, secret.size(), "***");
  }
  return reason.empty() ? "no reply" : reason;
}

void Postgres::Reconnect() {
  m_prepared.clear();
  // The new connection is made before the old one is closed. If it fails, the failed one stays
  // here, so IsLost is true and Reconnect can be called again.
  m_connection.reset(Connect(m_uri));
  if (!m_connection) Fail("cannot reach the database {}: out of memory", m_name);
  if (PQstatus(m_connection.get()) != CONNECTION_OK) {
    Fail("cannot reach the database {}: {}", m_name, Reason(PQerrorMessage(m_connection.get())));
  }
  PQsetNoticeProcessor(m_connection.get(), Ignore, nullptr);
}

bool Postgres::IsLost() const { return !m_connection || PQstatus(m_connection.get()) != CONNECTION_OK; }

// Takes ownership of the reply. A null one means that libpq got none, and then the reason is on
// the connection instead.
Postgres::Result Postgres::Checked(pg_result* made) const {
  Result result(made, PQclear);
  const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
  const std::string message =
      fmt::format("database {}: {}", m_name,
                  Reason(result ? PQresultErrorMessage(result.get()) : PQerrorMessage(m_connection.get())));
  if (result && IsConflict(PQresultErrorField(result.get(), PG_DIAG_SQLSTATE))) throw Conflict(message);
  throw Error(message);
}

void Postgres::RunScript(const char* sql) {
  if (IsLost()) Fail("database {}: the connection is lost", m_name);
  Checked(PQexec(m_connection.get(), sql));
}

// A lost connection needs no command, since the server rolls back when a session ends. A failed
// ROLLBACK is not reported.
void Postgres::AbandonTransaction() noexcept {
  if (!IsLost()) PQclear(PQexec(m_connection.get(), "ROLLBACK"));
}

// The key is the pointer, not the characters, so the text must stay unchanged at its address, as a
// literal does. A rollback does not undo a PREPARE, so entries outlast the transaction.
const std::string& Postgres::Prepared(const char* sql, std::size_t values) {
  if (const auto found = m_prepared.find(sql); found != m_prepared.end()) return found->second;
  const std::string name = fmt::format("s{}", m_prepared.size());
  const std::string text = Numbered(sql);
  Checked(PQprepare(m_connection.get(), name.c_str(), text.c_str(), static_cast<int>(values), nullptr));
  // Stored only once the server has accepted it, so a failed name is used again. The reference
  // stays valid when the map grows.
  return m_prepared.try_emplace(sql, name).first->second;
}

Rows Postgres::Execute(const char* sql, std::span<const Value> values) {
  if (IsLost()) Fail("database {}: the connection is lost", m_name);
  const std::string& name = Prepared(sql, values.size());

  // Sized before the loop because bytes keeps pointers into it, which growing would break.
  std::vector<std::uint64_t> numbers(values.size());
  std::vector<const char*> bytes(values.size());
  std::vector<int> lengths(values.size());
  const std::vector<int> binary(values.size(), 1);
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::string_view value;
    if (const auto* number = std::get_if<std::int64_t>(&values[i])) {
      // Always eight bytes, so the server must infer a bigint for this parameter; it refuses eight
      // bytes for a four-byte integer.
      numbers[i] = htobe64(static_cast<std::uint64_t>(*number));
      value = {reinterpret_cast<const char*>(&numbers[i]), sizeof numbers[i]};
    } else if (const auto* text = std::get_if<std::string_view>(&values[i])) {
      value = *text;
    } else {
      value = std::get<Blob>(values[i]).bytes;
    }
    bytes[i] = value.data() ? value.data() : "";  // a null pointer would be NULL
    lengths[i] = static_cast<int>(value.size());
  }
  const Result result =
      Checked(PQexecPrepared(m_connection.get(), name.c_str(), static_cast<int>(values.size()), bytes.data(),
                             lengths.data(), binary.data(), 1));

  Rows rows;
  const int columns = PQnfields(result.get());
  for (int row = 0; row < PQntuples(result.get()); ++row) {
    std::vector<Rows::Cell> cells;
    for (int column = 0; column < columns; ++column) {
      const char* cell = PQgetvalue(result.get(), row, column);
      const int length = PQgetlength(result.get(), row, column);
      const Oid type = PQftype(result.get(), column);
      // libpq gives NULL as an empty value, so only this test tells it from an empty string.
      if (PQgetisnull(result.get(), row, column)) {
        cells.emplace_back();
      } else if (type == kInt8 || type == kInt4 || type == kInt2 || type == kBool) {
        cells.emplace_back(NumberOf(cell, length));
      } else {
        cells.emplace_back(std::string(cell, length));
      }
    }
    rows.Add(std::move(cells));
  }
  return rows;
}

}  // namespace velmo::server
