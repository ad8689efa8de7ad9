#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace velmo {

class FieldList;
class SceneObject;

// The passes of a frame that visit components, in their order.
enum class Phase { Update, Animate, LateUpdate };

// A behaviour on a scene object. Constructors only set defaults: work that needs the object, the template's
// field values or a service belongs in OnCreate. A callback that throws is logged and the frame goes on.
class Component : public Entity {
 public:
  SceneObject& Object() const { return *m_object; }

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy: from OnEnable to OnDisable.
  bool IsLive() const { return m_live; }

  // Takes the component off its object at the end of the frame.
  void Destroy();

  // Routines stop when the object is deactivated or the component destroyed, and do not start on an inactive
  // object.
  RoutineId StartRoutine(Routine routine);
  // A cancellable delayed call: `After(Seconds(2), ...)`, `After(EndOfFrame(), ...)`.
  RoutineId After(Wait wait, std::function<void()> action);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRunning(RoutineId id) const;

  // Lists the fields that a template sets, a copy takes over and a clip may animate.
  virtual void Describe(FieldList&) {}

  // Runs code on this component's behalf: what it throws is logged with the object's name.
  template <class Action>
  void Guarded(Action&& action) const {
    try {
      action();
    } catch (const std::exception& error) {
      Report(error);
    }
  }

 protected:
  // Once, when the object is first active, whether or not the component is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first per-frame callback.
  virtual void OnStart() {}
  // A component that does not override one of these three is not visited for it again.
  virtual void OnUpdate() { Leave(Phase::Update); }
  virtual void OnAnimate() { Leave(Phase::Animate); }
  virtual void OnLateUpdate() { Leave(Phase::LateUpdate); }
  virtual void OnDisable() {}
  // Only after OnCreate. Everything that is destroyed along with the component is still there.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  virtual void OnMessage(std::string_view /*name*/, const std::any& /*argument*/) {}

 private:
  friend class Scene;
  friend class SceneObject;

  // Runs the callbacks that the object's and the component's switches now call for.
  void Settle();
  void Retire();
  void Leave(Phase phase) { m_inPhase[static_cast<int>(phase)].wanted = false; }
  void Report(const std::exception& error) const;

  SceneObject* m_object = nullptr;
  std::unique_ptr<Component> (*m_makeAnother)() = nullptr;
  struct {
    bool wanted = true;
    bool listed = false;
  } m_inPhase[3];
  bool m_enabled = true;
  bool m_created = false;
  bool m_live = false;
  bool m_started = false;
  bool m_retired = false;
  bool m_ranRoutines = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

}  // namespace velmo
