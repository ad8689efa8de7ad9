#include "server/store.h"

#include <condition_variable>
#include <future>
#include <thread>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace velmo::server {
namespace {

struct Job {
  Store::Work work;
  std::function<void(bool)> done;
  bool succeeded = false;
};

Sqlite OpenDurable(const std::string& file) {
  Sqlite sqlite(file);
  sqlite.RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY");
  return sqlite;
}

}  // namespace

class Store::Writer {
 public:
  explicit Writer(const std::string& file) : m_sqlite(OpenDurable(file)) {}

  void Add(Job job) {
    std::unique_lock lock(m_mutex);
    if (m_closed) return job.done(false);
    m_waiting.push_back(std::move(job));
    lock.unlock();
    m_wake.notify_one();
  }

  void Close() {
    std::unique_lock lock(m_mutex);
    m_closed = true;
    lock.unlock();
    m_thread = {};
  }

 private:
  void Serve(std::stop_token stop) {
    for (std::vector<Job> batch; TakeWaiting(batch, stop); batch.clear()) {
      const bool committed = Commit(batch);
      for (const Job& job : batch) job.done(committed && job.succeeded);
    }
  }

  bool TakeWaiting(std::vector<Job>& batch, std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, stop, [this] { return !m_waiting.empty(); });
    batch.swap(m_waiting);
    return !batch.empty();
  }

  bool Commit(std::vector<Job>& batch) {
    try {
      m_sqlite.Run("BEGIN IMMEDIATE");
      for (Job& job : batch) job.succeeded = Attempt(job.work);
      m_sqlite.Run("COMMIT");
      return true;
    } catch (const Error& error) {
      Log::Error("{}", error.what());
      m_sqlite.AbandonTransaction();
      return false;
    }
  }

  // Where SQLite has given up the whole transaction, there is no savepoint to go back to, and that throws.
  bool Attempt(const Work& work) {
    m_sqlite.Run("SAVEPOINT work");
    bool succeeded = false;
    try {
      work(m_records);
      succeeded = true;
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
      m_sqlite.Run("ROLLBACK TO work");
    }
    m_sqlite.Run("RELEASE work");
    return succeeded;
  }

  Sqlite m_sqlite;
  Records m_records{m_sqlite};
  std::mutex m_mutex;
  std::condition_variable_any m_wake;
  std::vector<Job> m_waiting;
  bool m_closed = false;
  std::jthread m_thread{[this](std::stop_token stop) { Serve(stop); }};
};

Store::Store(const std::string& file) : m_writer(std::make_unique<Writer>(file)) {}
Store::~Store() = default;

void Store::Close() { m_writer->Close(); }

void Store::Submit(Work work, std::function<void(bool)> done) {
  m_writer->Add({std::move(work), std::move(done)});
}

void Store::Run(Work work) {
  const auto committed = std::make_shared<std::promise<bool>>();
  std::future<bool> outcome = committed->get_future();
  Submit(std::move(work), [committed](bool succeeded) { committed->set_value(succeeded); });
  if (!outcome.get()) Fail("the database did not take the change");
}

}  // namespace velmo::server
