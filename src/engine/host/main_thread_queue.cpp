/*
 * Gathers functions from any thread under a mutex and runs them on the thread that drains. Expect
 * and Settle keep a count of work still out, which tells a drain whether waiting is worthwhile.
 */
#include "engine/host/main_thread_queue.h"

#include "engine/base/log.h"
#include "engine/service.h"

namespace velmo {

std::shared_ptr<MainThreadQueue> MainThreadQueue::Current() {
  auto& queue = Service<std::shared_ptr<MainThreadQueue>>();
  if (!queue) queue = std::make_shared<MainThreadQueue>();
  return queue;
}

void MainThreadQueue::Post(std::function<void()> action) {
  {
    const std::scoped_lock lock(m_mutex);
    m_actions.push_back(std::move(action));
  }
  m_arrived.notify_all();
}

void MainThreadQueue::Expect() {
  const std::scoped_lock lock(m_mutex);
  ++m_expected;
}

void MainThreadQueue::Settle() {
  {
    const std::scoped_lock lock(m_mutex);
    --m_expected;
  }
  // The count may have reached zero with nothing posted, which also ends a wait.
  m_arrived.notify_all();
}

void MainThreadQueue::Drain(double secondsToAwait) {
  std::vector<std::function<void()>> actions;
  {
    std::unique_lock lock(m_mutex);
    // The first arrival ends the wait, even if more work is expected.
    if (secondsToAwait > 0)
      m_arrived.wait_for(lock, std::chrono::duration<double>(secondsToAwait),
                         [&] { return m_expected <= 0 || !m_actions.empty(); });
    // Swapped out and run unlocked, so an action can post without a deadlock; what it posts waits
    // for the next drain.
    actions.swap(m_actions);
  }
  for (const auto& action : actions) {
    try {
      action();
    } catch (const std::exception& error) {
      Log::Error("queued main-thread work: {}", error.what());
    }
  }
}

}  // namespace velmo
