#pragma once

#include <condition_variable>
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
  // Work under way on another thread that will post here, told before it starts and settled after its post.
  // While any is out and nothing has arrived, a drain waits for it, so that a simulated clock cannot run
  // past work that takes real time.
  void Expect();
  void Settle();
  // Runs what had been posted before the call, after waiting up to that long (real time) for expected work.
  void Drain(double secondsToAwait = 0);

 private:
  std::mutex m_mutex;
  std::condition_variable m_arrived;
  std::vector<std::function<void()>> m_actions;
  int m_expected = 0;
};

}  // namespace velmo
