#pragma once

#include <functional>
#include <memory>

namespace velmo::server {

// Threads for slow work. Jobs that have not begun when it is destroyed never do.
class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();

  // From any thread. False, and nothing happens, if too much is waiting: jobs that are due at once and those
  // that wait for later are counted apart, so that the waiting hold up nobody. The job must not throw.
  [[nodiscard]] bool Post(double delaySeconds, std::function<void()> job);

 private:
  class Queue;
  std::unique_ptr<Queue> m_queue;
};

}  // namespace velmo::server
