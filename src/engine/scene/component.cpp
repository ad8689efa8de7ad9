/*
 * Turns the switches of a component and its object into callbacks. SetEnabled and Retire change a
 * flag and leave the rest to Settle, which compares the wanted state with m_live and acts only on
 * a difference. Routines are handed to the Scheduler service under this component.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/service.h"

namespace velmo {
namespace {

Routine CallAfter(Wait wait, std::function<void()> action) {
  co_await wait;
  if (action) action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  Settle();
}

void Component::Destroy() { Service<Scene>().m_doomedComponents.emplace_back(this); }

RoutineId Component::StartRoutine(Routine routine) {
  if (m_retired || !m_object->IsActive()) {
    Log::Warning("{} cannot start a routine while {} is inactive", TypeName(typeid(*this)), m_object->Path());
    return RoutineId::None;
  }
  m_ranRoutines = true;
  return Service<Scheduler>().Start(*this, std::move(routine));
}

RoutineId Component::After(Wait wait, std::function<void()> action) {
  return StartRoutine(CallAfter(wait, std::move(action)));
}

void Component::StopRoutine(RoutineId id) { Service<Scheduler>().Stop(id); }

void Component::StopAllRoutines() {
  if (std::exchange(m_ranRoutines, false)) Service<Scheduler>().StopAll(*this);
}

bool Component::IsRunning(RoutineId id) const { return Service<Scheduler>().IsRunning(id); }

void Component::Settle() {
  // The flag is set before the call, so a SetEnabled inside OnCreate comes back here without
  // creating twice.
  if (m_object->IsActive() && !m_retired && !std::exchange(m_created, true)) Guarded([&] { OnCreate(); });

  // Read again: OnCreate may have switched the object off.
  const bool active = m_object->IsActive() && !m_retired;
  if (!active) StopAllRoutines();
  if (m_live == (active && m_enabled)) return;
  // Flipped before the callback: if OnEnable calls SetEnabled(false), the nested Settle sees a
  // live component and runs OnDisable.
  m_live = !m_live;
  if (m_live) Service<Scene>().Enlist(*this);
  Guarded([&] { m_live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  if (std::exchange(m_retired, true)) return;
  // With m_retired set, this stops the routines and disables a live component, so OnDisable comes
  // before OnDestroy.
  Settle();
  if (m_created) Guarded([&] { OnDestroy(); });
}

void Component::Report(const std::exception& error) const {
  Log::Error("{} on {}: {}", TypeName(typeid(*this)), m_object->Path(), error.what());
}

}  // namespace velmo
