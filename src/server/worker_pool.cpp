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

  bool Add(double due, std::function<void()> job) {
    const std::scoped_lock lock(m_mutex);
    if (m_jobs.size() >= kMostWaiting) return false;
    m_jobs.emplace(due, std::move(job));
    m_wake.notify_all();
    return true;
  }

  void Stop() { m_threads.clear(); }

 private:
  static constexpr std::size_t kMostWaiting = 256;
  static constexpr double kIdleSeconds = 3600;

  void Serve(std::stop_token stop) {
    while (const std::function<void()> job = TakeDue(stop)) job();
  }

  std::function<void()> TakeDue(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
      const double now = SteadySeconds();
      const double due = m_jobs.empty() ? now + kIdleSeconds : m_jobs.begin()->first;
      if (due <= now) return std::move(m_jobs.extract(m_jobs.begin()).mapped());
      m_wake.wait_for(lock, stop, std::chrono::duration<double>(due - now),
                      [&] { return !m_jobs.empty() && m_jobs.begin()->first < due; });
    }
    return {};
  }

  std::mutex m_mutex;
  std::condition_variable_any m_wake;
  std::multimap<double, std::function<void()>> m_jobs;
  std::vector<std::jthread> m_threads;
};

WorkerPool::WorkerPool(int threads) : m_queue(std::make_unique<Queue>(threads)) {}

// A running job may still post, so the threads end while the queue is whole.
WorkerPool::~WorkerPool() { m_queue->Stop(); }

bool WorkerPool::Post(double delaySeconds, std::function<void()> job) {
  return m_queue->Add(SteadySeconds() + delaySeconds, std::move(job));
}

}  // namespace velmo::server
