#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace velmo {

class Component;

// Runs the routines of all components, in the order in which they were started. A routine may stop any
// routine, itself included; one that is running at the time goes on to its next wait and ends there.
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  // Runs the routine up to its first wait before returning.
  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineId id) const;

  void ResumeAfterUpdates() { ResumeDue(false); }
  void ResumeAtEndOfFrame() { ResumeDue(true); }

 private:
  friend struct Wait;
  struct Fiber;

  void ResumeDue(bool endOfFrame);
  void Resume(Fiber& fiber);
  void Park(std::coroutine_handle<> waiting, Wait wait);

  std::vector<std::unique_ptr<Fiber>> m_fibers;
  Fiber* m_running = nullptr;
  std::uint64_t m_started = 0;
  std::uint64_t m_pass = 0;
};

}  // namespace velmo
