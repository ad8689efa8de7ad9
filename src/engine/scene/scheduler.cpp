/*
 * Keeps each routine as a fiber and resumes it when its wait is over. Start runs a new one at
 * once. Awaiting a Wait leads through await_suspend to Park, which notes on the running fiber
 * where it stopped and what it waits for, and ResumeDue later picks the fibers that are due.
 * Stopped fibers stay in the list until the end of the next ResumeDue, so indices hold during its
 * loop.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/host/time.h"
#include "engine/scene/component.h"
#include "engine/service.h"

namespace velmo {
namespace {

// Sixty sixtieths must make a second, whatever the rounding.
constexpr double kTolerance = 1e-5;

double ClockOf(Wait::Kind kind) { return kind == Wait::Kind::RealTime ? Time::Real() : Time::Now(); }

}  // namespace

struct Scheduler::Fiber {
  RoutineId id;
  Handle<Component> owner;
  std::optional<Routine> routine;  // empty once it has ended or been stopped
  // The handle to resume, which Park replaces at each wait with the one that is waiting.
  std::coroutine_handle<> innermost;
  Wait::Kind waitsFor = Wait::Kind::NextFrame;
  double deadline = 0;
  std::uint64_t parkedInPass = 0;
  std::uint64_t parkedInFrame = 0;
  bool onStack = false;
  bool stopped = false;

  bool IsDue(bool endOfFrame) const {
    if (endOfFrame || waitsFor == Wait::Kind::EndOfFrame)
      return endOfFrame && waitsFor == Wait::Kind::EndOfFrame;
    // A routine that parked in this frame goes on in the next at the earliest, even after a wait
    // of zero seconds.
    if (parkedInFrame == Time::Frame()) return false;
    return waitsFor == Wait::Kind::NextFrame || ClockOf(waitsFor) + kTolerance >= deadline;
  }

  void Stop() {
    stopped = true;
    // A coroutine that is executing must not be destroyed, so Resume calls Stop again once it has
    // come back.
    if (!onStack) routine.reset();
  }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  const auto first = routine.m_frame;
  const RoutineId id{++m_started};
  Resume(*m_fibers.emplace_back(std::make_unique<Fiber>(id, owner, std::move(routine), first)));
  return id;
}

void Scheduler::Stop(RoutineId id) {
  const auto found = std::ranges::find(m_fibers, id, &Fiber::id);
  if (found != m_fibers.end() && !(*found)->stopped) (*found)->Stop();
}

void Scheduler::StopAll(const Component& owner) {
  for (std::size_t i = 0; i < m_fibers.size(); ++i) {
    if (m_fibers[i]->owner.Get() == &owner && !m_fibers[i]->stopped) m_fibers[i]->Stop();
  }
}

bool Scheduler::IsRunning(RoutineId id) const {
  const auto found = std::ranges::find(m_fibers, id, &Fiber::id);
  return found != m_fibers.end() && !(*found)->stopped;
}

void Scheduler::ResumeDue(bool endOfFrame) {
  ++m_pass;
  for (std::size_t i = 0; i < m_fibers.size(); ++i) {
    Fiber& fiber = *m_fibers[i];
    // The pass number keeps out fibers that were started, or have parked, during this very pass.
    if (!fiber.stopped && fiber.parkedInPass != m_pass && fiber.IsDue(endOfFrame)) Resume(fiber);
  }
  std::erase_if(m_fibers, [](const auto& fiber) { return fiber->stopped; });
}

void Scheduler::Resume(Fiber& fiber) {
  // A routine can start another while it runs, so the outer one is put back for its own next Park.
  Fiber* const outer = std::exchange(m_running, &fiber);
  fiber.onStack = true;
  fiber.innermost.resume();
  fiber.onStack = false;
  m_running = outer;

  const bool ended = fiber.routine->m_frame.done();
  if (ended) fiber.owner->Guarded([&] { fiber.routine->await_resume(); });
  if (ended || fiber.stopped) fiber.Stop();
}

void Scheduler::Park(std::coroutine_handle<> waiting, Wait wait) {
  Fiber& fiber = *m_running;
  // A wait ends in the first frame past its deadline. Taking that overshoot off the next wait keeps a routine
  // that ticks every second from falling behind the clock.
  const double now = ClockOf(wait.kind);
  const double overshoot = fiber.waitsFor == wait.kind ? now - fiber.deadline : 0;
  // A wait of 1 s that was due at 10.0 and resumed at 10.016 gives 10.016 + 1 - 0.016 = 11.0. The
  // correction is at most one real frame, and it is zero for a first timed wait or after another
  // kind.
  fiber.deadline = now + wait.seconds - std::min<double>(overshoot, Time::RealDelta());
  fiber.waitsFor = wait.kind;
  fiber.innermost = waiting;
  fiber.parkedInPass = m_pass;
  fiber.parkedInFrame = Time::Frame();
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const { Service<Scheduler>().Park(waiting, *this); }

}  // namespace velmo
