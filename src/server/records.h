#pragma once

#include <optional>
#include <vector>

#include "data/messages/player_data.h"
#include "server/database.h"

namespace velmo::server {

struct Account {
  int id = 0;
  std::string name;
  std::string passwordHash;  // empty for an account that a platform login made
  std::string boundOpenId;
  int testRights = 0;

  std::string tokenHash;  // empty before the first login
  std::int64_t lastSeen = 0;
  std::int64_t lastUploadNumber = 0;
};

// What a redeem code grants.
struct Gift {
  int diamonds = 0;
  std::vector<int> costumes;
  std::vector<int> coaches;
  bool testRights = false;
};

struct RedeemCode {
  Gift gift;
  bool used = false;
};

// The guesses at an account's password that came from one place.
struct Guesses {
  int count = 0;
  std::int64_t lastTurn = 0;  // Unix milliseconds
};

// All that the server remembers, and the only place that knows the tables. The Store lends it out for the
// length of a transaction. On PostgreSQL, what is read of an account or a code stays locked until the
// transaction ends, so that servers that share the database take their turns.
class Records {
 public:
  // Makes the tables that are missing, once, before the first Records on the database. Fails if a later
  // release has changed them.
  static void MakeTables(Database& database);

  explicit Records(Database& database) : m_database(database) {}

  std::optional<Account> AccountById(int id);
  // By its name, or by the open id that was bound to it; the two share one name space.
  std::optional<Account> AccountByName(const std::string& name);
  void AddAccount(const std::string& name, const std::string& passwordHash,
                  const UserCmd::PlayerData& archive);
  void BindOpenId(int account, const std::string& openId);
  void GrantTestRights(int account);

  void BeginSession(int account, const std::string& tokenHash, std::int64_t now);
  void MarkSeen(int account, std::int64_t now);

  UserCmd::PlayerData Archive(int account);
  void SaveArchive(int account, const UserCmd::PlayerData& archive);
  // Leaves the archive's UpTime as it was.
  void SaveUpload(int account, const UserCmd::PlayerData& archive, std::int64_t uploadNumber);

  // Oldest first.
  std::vector<std::int64_t> SignIns(int account);
  void AddSignIn(int account, std::int64_t time);

  std::optional<RedeemCode> FindCode(const std::string& code);
  // False if there is such a code already.
  bool AddCode(const std::string& code, const Gift& gift);
  void UseCode(const std::string& code, int account);

  // Nothing yet, if there have been none.
  Guesses FindGuesses(int account, const std::string& source);
  void SaveGuesses(int account, const std::string& source, const Guesses& guesses);
  void ForgetGuesses(int account, const std::string& source);
  // Those whose last turn came before `time`.
  void ForgetGuessesBefore(int account, std::int64_t time);

 private:
  // The statement for this kind of database.
  const char* Pick(const char* sqlite, const char* postgres) const;

  Database& m_database;
};

}  // namespace velmo::server
