#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/records.h"

namespace velmo::server {

// The database, on a thread of its own. Pieces of work run one after the other, each wholly or not at all,
// and those that have gathered during one commit share the next. Any thread may hand work in.
class Store {
 public:
  using Work = std::function<void(Records&)>;

  explicit Store(const std::string& file);
  ~Store();

  // Finishes the work that has been handed in; any that comes later fails at once.
  void Close();

  // `done` runs on the store's thread, and is told true once the work is safe on disk. Work that throws is
  // logged and undone.
  void Submit(Work work, std::function<void(bool committed)> done);
  // The same, but waits, and throws unless the work was committed.
  void Run(Work work);

 private:
  class Writer;
  std::unique_ptr<Writer> m_writer;
};

}  // namespace velmo::server
