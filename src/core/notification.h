#pragma once

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>

#include "core/notification_events.h"
#include "engine/base/error.h"
#include "engine/scene/component.h"

// The event hub, where components that must not know each other meet. A push calls the cell's listeners
// before it returns. Main thread only.
//
//   Notification::AddListener(SoundsEvent::PlayMusic, {this, &SoundsManager::OnPlayMusic});
//   Notification::Push(SoundsEvent::PlayMusic, "FrontBgm");
namespace velmo::Notification {

// Removing, or pushing, with other argument types than those of the cell's listeners.
struct ListenerException : Error {
  using Error::Error;
};
struct BroadcastException : Error {
  using Error::Error;
};

// What travels with an event. Every kind of text travels as a string.
template <class... Args>
using Payload = std::tuple<
    std::conditional_t<std::is_convertible_v<Args, std::string_view>, std::string, std::decay_t<Args>>...>;

// A component's method, which is no longer called once the component is gone; or a plain function.
class Listener {
 public:
  template <class Target, class Class, class... Args>
  Listener(Target* target, void (Class::*method)(Args...)) : m_target(target) {
    Bind<Args...>(method, [=](const auto&... args) { (target->*method)(args...); });
  }

  template <class... Args>
  Listener(void (*function)(Args...)) {
    Bind<Args...>(function, function);
  }

  bool operator==(const Listener& other) const {
    return m_target == other.m_target && m_operation == other.m_operation;
  }
  bool IsGone() const { return m_target && !*m_target; }
  const std::type_info& Kind() const { return *m_kind; }
  std::string TargetName() const;
  std::string KindName() const;
  // With a payload of its kind.
  void Call(const void* payload) const { m_call(payload); }

 private:
  template <class... Args, class Operation, class Callable>
  void Bind(Operation operation, Callable callable) {
    static_assert(sizeof operation <= sizeof m_operation);
    std::memcpy(m_operation.data(), &operation, sizeof operation);
    m_kind = &typeid(Payload<Args...>);
    m_call = [=](const void* payload) {
      std::apply(callable, *static_cast<const Payload<Args...>*>(payload));
    };
  }

  std::optional<Handle<Component>> m_target;
  std::array<std::byte, 2 * sizeof(void*)> m_operation{};  // only ever compared
  const std::type_info* m_kind = nullptr;
  std::function<void(const void*)> m_call;
};

// Replaces the cell's listeners, unless it is to be appended to them. A listener that does not fit is refused
// with a logged error.
void AddListener(EventId event, Listener listener, bool append = false);
void RemoveListener(EventId event, const Listener& listener);

void Deliver(EventId event, const std::type_info& kind, const void* payload);

template <class... Args>
void Push(EventId event, Args&&... args) {
  const Payload<Args...> payload{std::forward<Args>(args)...};
  Deliver(event, typeid(payload), &payload);
}

void Cleanup();
void Cleanup(NotificationType channel);
void Cleanup(EventId event);
void PrintEventTable();

}  // namespace velmo::Notification
