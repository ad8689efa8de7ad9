/*
 * Runs posted jobs on a fixed set of threads, earliest due time first. Post turns a delay into a
 * time on the steady clock, and Add files the job under it in a sorted map. Each thread loops in
 * Serve: TakeDue sleeps until the first job is due and takes it out under the lock, and the job
 * then runs with the lock released.
 */
#include "server/worker_pool.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/steady_clock.h"

namespace velmo::server {

class WorkerPool::Queue {
 public:
  explicit Queue(int threads) {
    for (int i = 0; i < threads; ++i) m_threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
  }

  bool Add(double due, bool later, std::function<void()> job) {
    const std::scoped_lock lock(m_mutex);
    // With 300 jobs in the map, 50 of them posted with a delay, 250 count against the 256. A
    // delayed job counts as later until it is taken, even when overdue.
    if (later ? m_later >= kMostWaitingForLater : m_jobs.size() - m_later >= kMostWaiting) return false;
    m_jobs.emplace(due, Job{later, std::move(job)});
    m_later += later;
    m_wake.notify_all();
    return true;
  }

  // Destroying a jthread asks it to stop and joins it, so this waits for running jobs.
  void Stop() { m_threads.clear(); }

 private:
  struct Job {
    bool later = false;
    std::function<void()> run;
  };

  static constexpr std::size_t kMostWaiting = 256;
  static constexpr std::size_t kMostWaitingForLater = 4096;  // each a few hundred bytes
  static constexpr double kIdleSeconds = 3600;

  void Serve(std::stop_token stop) {
    while (const std::function<void()> job = TakeDue(stop)) job();
  }

  std::function<void()> TakeDue(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
      const double now = SteadySeconds();
      const double due = m_jobs.empty() ? now + kIdleSeconds : m_jobs.begin()->first;
      if (due <= now) {
        Job job = std::move(m_jobs.extract(m_jobs.begin()).mapped());
        m_later -= job.later;
        return std::move(job.run);
      }
      m_wake.wait_for(lock, stop, std::chrono::duration<double>(due - now),
                      [&] { return !m_jobs.empty() && m_jobs.begin()->first < due; });
    }
    // An empty function ends the loop in Serve.
    return {};
  }

  std::mutex m_mutex;
  std::condition_variable_any m_wake;
  std::multimap<double, Job> m_jobs;
  std::size_t m_later = 0;
  // Declared last, so that the threads start after the members they use and are gone before those
  // are destroyed.
  std::vector<std::jthread> m_threads;
};

WorkerPool::WorkerPool(int threads) : m_queue(std::make_unique<Queue>(threads)) {}

// A running job may still post, so the threads end while the queue is whole.
WorkerPool::~WorkerPool() { m_queue->Stop(); }

bool WorkerPool::Post(double delaySeconds, std::function<void()> job) {
  return m_queue->Add(SteadySeconds() + delaySeconds, delaySeconds > 0, std::move(job));
}

}  // namespace velmo::server
