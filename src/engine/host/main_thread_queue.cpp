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
  const std::scoped_lock lock(m_mutex);
  m_actions.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> actions;
  {
    const std::scoped_lock lock(m_mutex);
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
