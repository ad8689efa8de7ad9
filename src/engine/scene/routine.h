#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace velmo {

// What a routine can `co_await`, besides another routine. Every wait lasts at least until the frame loop next
// comes round to it.
struct Wait {
  enum class Kind { GameTime, RealTime, NextFrame, EndOfFrame };

  Kind kind = Kind::NextFrame;
  double seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}
};

// Stands still while the time scale is 0.
inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }
// After this frame has been drawn and before its destructions.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

namespace detail {

template <class T>
struct TaskResult {
  std::optional<T> value;
  void return_value(T result) { value = std::move(result); }
};

template <>
struct TaskResult<void> {
  void return_void() {}
};

}  // namespace detail

// A coroutine that does nothing until a component starts it or another task awaits it. It outlives the call
// that made it, so it takes its arguments by value, and is never a lambda with captures.
//
// g++ 12 destroys a brace-initialised temporary twice when it stands inside a `co_await` expression: name the
// value first.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type : detail::TaskResult<T> {
    std::coroutine_handle<> awaiting = std::noop_coroutine();
    std::exception_ptr error;

    struct ResumeAwaiting : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame ended) noexcept { return ended.promise().awaiting; }
    };

    Task get_return_object() { return Task(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ResumeAwaiting final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
  };

  Task(Task&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
  ~Task() {
    if (m_frame) m_frame.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(std::coroutine_handle<> awaiting) {
    m_frame.promise().awaiting = awaiting;
    return m_frame;
  }
  T await_resume() {
    if (m_frame.promise().error) std::rethrow_exception(m_frame.promise().error);
    if constexpr (!std::is_void_v<T>) return std::move(*m_frame.promise().value);
  }

 private:
  friend class Scheduler;
  explicit Task(Frame frame) : m_frame(frame) {}

  Frame m_frame;
};

using Routine = Task<void>;

// Names a started routine. Stopping one that has ended, or `None`, does nothing.
enum class RoutineId : std::uint64_t { None };

}  // namespace velmo
