#include "server/store.h"

#include <condition_variable>
#include <future>
#include <thread>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace velmo::server {
namespace {

// Connections to PostgreSQL, whose own commits overlap.
constexpr int kPostgresLanes = 4;
constexpr int kTries = 5;

struct Job {
  Store::Work work;
  std::function<void(bool)> done;
  bool succeeded = false;
};

std::unique_ptr<Database> OpenDurable(const std::string& where) {
  std::unique_ptr<Database> database = OpenDatabase(where);
  if (database->Type() == Database::Kind::kSqlite) {
    database->RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY");
  } else {
    database->RunScript("SET synchronous_commit = on; SET default_transaction_isolation = 'read committed'");
  }
  return database;
}

}  // namespace

// The work that waits, shared by the lanes.
class Store::Queue {
 public:
  explicit Queue(int lanes) : m_lanes(lanes) {}

  void Add(Job job) {
    std::unique_lock lock(m_mutex);
    if (m_closed) return job.done(false);
    m_waiting.push_back(std::move(job));
    lock.unlock();
    m_wake.notify_one();
  }

  void Close() {
    const std::scoped_lock lock(m_mutex);
    m_closed = true;
  }

  // Its share of what waits, or nothing once it is asked to stop and nothing waits.
  bool Take(std::vector<Job>& batch, std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, stop, [this] { return !m_waiting.empty(); });
    const std::size_t share = (m_waiting.size() + m_lanes - 1) / m_lanes;
    const auto end = m_waiting.begin() + static_cast<std::ptrdiff_t>(share);
    batch.assign(std::make_move_iterator(m_waiting.begin()), std::make_move_iterator(end));
    m_waiting.erase(m_waiting.begin(), end);
    if (!m_waiting.empty()) m_wake.notify_one();
    return !batch.empty();
  }

 private:
  const std::size_t m_lanes;
  std::mutex m_mutex;
  std::condition_variable_any m_wake;
  std::vector<Job> m_waiting;
  bool m_closed = false;
};

// One connection and its thread.
class Store::Lane {
 public:
  Lane(Queue& queue, std::unique_ptr<Database> database) : m_queue(queue), m_database(std::move(database)) {}

  // Finishes what waits first.
  void Stop() { m_thread = {}; }

 private:
  void Serve(std::stop_token stop) {
    for (std::vector<Job> batch; m_queue.Take(batch, stop); batch.clear()) {
      const bool committed = Commit(batch);
      for (const Job& job : batch) job.done(committed && job.succeeded);
    }
  }

  bool Commit(std::vector<Job>& batch) {
    for (int attempt = 1;; ++attempt) {
      bool committing = false;
      try {
        if (m_database->IsLost()) Reconnect();
        m_database->Begin();
        for (Job& job : batch) job.succeeded = Attempt(job.work);
        committing = true;
        m_database->RunScript("COMMIT");
        return true;
      } catch (const Conflict& conflict) {
        m_database->AbandonTransaction();
        if (attempt == kTries) return Failed(conflict);
      } catch (const Error& error) {
        m_database->AbandonTransaction();
        // A connection that was lost before anything was sent to commit is worth one more try at once,
        // as the database may be back already. One lost while committing may have committed.
        if (committing || attempt > 1 || !m_database->IsLost()) return Failed(error);
      }
    }
  }

  // Where the database has given up the whole transaction, there is no savepoint to go back to, and that
  // throws.
  bool Attempt(const Work& work) {
    m_database->RunScript("SAVEPOINT work");
    bool succeeded = false;
    try {
      work(m_records);
      succeeded = true;
    } catch (const Conflict&) {
      throw;
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
      m_database->RunScript("ROLLBACK TO work");
    }
    m_database->RunScript("RELEASE work");
    return succeeded;
  }

  void Reconnect() {
    m_database->Reconnect();
    m_database->RunScript(
        "SET synchronous_commit = on; SET default_transaction_isolation = 'read committed'");
    Log::Info("connected to the database again");
    m_reported = false;
  }

  // Says once that the database is away, rather than at every request while it is.
  bool Failed(const Error& error) {
    if (!m_database->IsLost()) {
      Log::Error("{}", error.what());
    } else if (!std::exchange(m_reported, true)) {
      Log::Error("{}; until it is back, requests are answered that the server cannot serve them",
                 error.what());
    }
    return false;
  }

  Queue& m_queue;
  std::unique_ptr<Database> m_database;
  Records m_records{*m_database};
  bool m_reported = false;
  std::jthread m_thread{[this](std::stop_token stop) { Serve(stop); }};
};

Store::Store(const std::string& database) {
  std::vector<std::unique_ptr<Database>> connections;
  connections.push_back(OpenDurable(database));
  Records::MakeTables(*connections.front());
  const bool postgres = connections.front()->Type() == Database::Kind::kPostgres;
  while (postgres && connections.size() < kPostgresLanes) connections.push_back(OpenDurable(database));

  m_queue = std::make_unique<Queue>(static_cast<int>(connections.size()));
  for (auto& connection : connections)
    m_lanes.push_back(std::make_unique<Lane>(*m_queue, std::move(connection)));
}

Store::~Store() { Close(); }

void Store::Close() {
  m_queue->Close();
  for (const auto& lane : m_lanes) lane->Stop();
}

void Store::Submit(Work work, std::function<void(bool)> done) {
  m_queue->Add({std::move(work), std::move(done)});
}

void Store::Run(Work work) {
  const auto committed = std::make_shared<std::promise<bool>>();
  std::future<bool> outcome = committed->get_future();
  Submit(std::move(work), [committed](bool succeeded) { committed->set_value(succeeded); });
  if (!outcome.get()) Fail("the database did not take the change");
}

}  // namespace velmo::server
