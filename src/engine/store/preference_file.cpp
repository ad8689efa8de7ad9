/*
 * Keeps names and sealed values in an SQLite database, together with the key that seals them. Read
 * answers an Error by moving the file out of the way, while Write drops the connection and reports
 * the failure to its caller. Both go through LoadKey before they open or seal a value, as it
 * checks the key and fills m_key. The connection stays open between calls, and Write opens one
 * when there is none.
 */
#include "engine/store/preference_file.h"

#include <sqlite3.h>

#include <cstdio>

#include "engine/base/error.h"
#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/store/cipher.h"

namespace velmo {
namespace {

constexpr int kBusyMilliseconds = 2000;
constexpr std::string_view kProofLabel = "key";

class Statement {
 public:
  // The arguments are bound as blobs, and must outlive the statement.
  Statement(sqlite3* database, const char* sql, std::initializer_list<std::string_view> arguments = {})
      : m_database(database) {
    // On failure SQLite leaves the statement null, so nothing leaks although a throwing
    // constructor skips the destructor.
    if (sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr) != SQLITE_OK) FailWithReason();
    // SQLite counts parameters from 1, hence the increment before use.
    for (int index = 0; const std::string_view argument : arguments) {
      sqlite3_bind_blob64(m_statement, ++index, argument.data(), argument.size(), SQLITE_STATIC);
    }
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(m_statement); }

  // False when there is no further row.
  bool Step() {
    const int result = sqlite3_step(m_statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) FailWithReason();
    return result == SQLITE_ROW;
  }

  // Copies the bytes, since SQLite's pointer is good only until the next step. It is null for NULL
  // and for an empty blob.
  std::string Column(int index) const {
    const auto* const bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, index));
    return bytes ? std::string(bytes, sqlite3_column_bytes(m_statement, index)) : std::string();
  }

 private:
  [[noreturn]] void FailWithReason() const { Fail("{}", sqlite3_errmsg(m_database)); }

  sqlite3* m_database;
  sqlite3_stmt* m_statement = nullptr;
};

void Execute(sqlite3* database, const char* sql, std::initializer_list<std::string_view> arguments = {}) {
  Statement(database, sql, arguments).Step();
}

bool IsBlank(sqlite3* database) { return !Statement(database, "SELECT 1 FROM sqlite_schema").Step(); }

void CreateTables(sqlite3* database) {
  const std::string key = Cipher::NewKey();
  Execute(database, "CREATE TABLE seal (key BLOB, proof BLOB)");
  // The proof is sealed with the key beside it, so LoadKey can tell a damaged key before any value
  // is tried.
  Execute(database, "INSERT INTO seal VALUES (?, ?)", {key, Cipher::Seal(key, kProofLabel, "")});
  Execute(database, "CREATE TABLE preferences (name TEXT PRIMARY KEY, value BLOB) WITHOUT ROWID");
}

}  // namespace

void PreferenceFile::Close::operator()(sqlite3* database) const { sqlite3_close(database); }

PreferenceFile::Values PreferenceFile::Read() {
  // Opening would create the file, so a missing one is answered first.
  if (!FileExists(m_path)) return {};
  try {
    Open();
    return IsBlank(m_database.get()) ? Values() : ReadValues();
  } catch (const Error& error) {
    SetAside(error.what());
    return {};
  }
}

void PreferenceFile::Write(const Changes& changes) {
  if (m_inTheWay) Fail("cannot save {}: an unreadable file is in the way", m_path);
  try {
    if (!m_database) Open();
    sqlite3* const database = m_database.get();
    // Takes the write lock at once, so that no other connection can create the tables between the
    // check and CreateTables.
    Execute(database, "BEGIN IMMEDIATE");
    if (IsBlank(database)) CreateTables(database);
    LoadKey();
    for (const auto& [name, value] : changes) {
      // Arguments are bound as blobs, and in SQLite a blob never equals a text: without the cast
      // no name would match. A replaced value is deleted here and inserted below.
      Execute(database, "DELETE FROM preferences WHERE name = CAST(? AS TEXT)", {name});
      if (!value) continue;
      Execute(database, "INSERT INTO preferences VALUES (CAST(? AS TEXT), ?)",
              {name, Cipher::Seal(m_key, name, *value)});
    }
    Execute(database, "COMMIT");
  } catch (const Error& error) {
    m_database.reset();  // rolls back
    Fail("cannot save {}: {}", m_path, error.what());
  }
}

void PreferenceFile::Open() {
  sqlite3* database = nullptr;
  const int result = sqlite3_open(m_path.c_str(), &database);
  // SQLite usually gives a handle even when opening fails, and it has to be closed too, so it is
  // taken over before the result is looked at.
  m_database.reset(database);
  if (result != SQLITE_OK) Fail("{}", sqlite3_errstr(result));
  sqlite3_busy_timeout(database, kBusyMilliseconds);
}

void PreferenceFile::LoadKey() {
  Statement row(m_database.get(), "SELECT key, proof FROM seal");
  if (!row.Step() || !Cipher::Open(row.Column(0), kProofLabel, row.Column(1))) Fail("its key is damaged");
  m_key = row.Column(0);
}

PreferenceFile::Values PreferenceFile::ReadValues() {
  LoadKey();
  Values values;
  for (Statement row(m_database.get(), "SELECT name, value FROM preferences"); row.Step();) {
    const std::string name = row.Column(0);
    // The name is the label, so a sealed value copied to another row does not open there.
    if (std::optional<std::string> value = Cipher::Open(m_key, name, row.Column(1))) {
      values.emplace(name, std::move(*value));
    } else {
      Log::Error("the preference \"{}\" has been tampered with, and counts as missing", name);
    }
  }
  return values;
}

void PreferenceFile::SetAside(const std::string& reason) {
  m_database.reset();
  std::string aside;
  // Takes the first free number: with "unreadable-1" already there, the file becomes
  // "unreadable-2".
  for (int number = 1; aside.empty() || FileExists(aside); ++number) {
    aside = fmt::format("{}.unreadable-{}", m_path, number);
  }
  m_inTheWay = std::rename(m_path.c_str(), aside.c_str()) != 0;
  if (m_inTheWay) return Log::Error("{} can be neither read ({}) nor moved", m_path, reason);
  // SQLite finds a journal by the database's name. Left behind, it could be rolled back into the
  // next file made here.
  std::rename((m_path + "-journal").c_str(), (aside + "-journal").c_str());
  Log::Error("{} cannot be read ({}); it is kept as {}", m_path, reason, aside);
}

}  // namespace velmo
