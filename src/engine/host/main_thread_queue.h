#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace velmo {

// Carries work from other threads to the start of the next frame.
class MainThreadQueue {
 public:
  // This game's queue. Take it on the main thread; a worker may keep it past the game's end, and what it
  // posts then is never run.
  static std::shared_ptr<MainThreadQueue> Current();

  // From any thread.
  void Post(std::function<void()> action);
  // Runs what had been posted before the call.
  void Drain();

 private:
  std::mutex m_mutex;
  std::vector<std::function<void()>> m_actions;
};

}  // namespace velmo
