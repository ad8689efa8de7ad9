#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/records.h"

namespace velmo::server {

// The database, on threads of its own: one for a SQLite file, a few for PostgreSQL, each with a connection.
// Pieces of work run each wholly or not at all, and those that have gathered during one commit share the
// next. A transaction that conflicts with another connection's runs again, so work may run more than once
// before it is committed. A connection that has been lost is made again. Any thread may hand work in.
class Store {
 public:
  using Work = std::function<void(Records&)>;

  // A SQLite file, or a postgresql:// URI. Fails, in one line, if it cannot be opened or reached.
  explicit Store(const std::string& database);
  ~Store();

  // Finishes the work that has been handed in; any that comes later fails at once.
  void Close();

  // `done` runs on one of the store's threads, and is told true once the work is safe on disk. Work that
  // throws is logged and undone.
  void Submit(Work work, std::function<void(bool committed)> done);
  // The same, but waits, and throws unless the work was committed.
  void Run(Work work);

 private:
  class Queue;
  class Lane;
  std::unique_ptr<Queue> m_queue;
  std::vector<std::unique_ptr<Lane>> m_lanes;
};

}  // namespace velmo::server
