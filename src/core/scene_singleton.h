#pragma once

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace velmo {

// The base of components of which the scene holds one.
template <class T>
class SceneSingleton : public Component {
 public:
  // Empty when the scene holds none, which a player's build logs as an error.
  static Handle<T> instance() {
    Handle<T>& known = Service<Known>().instance;
    if (!known) known = Service<Scene>().Top().GetBelow<T>();
    if (!known && !Engine::Current().Settings().debugBuild)
      Log::Error("{} 没有实例化！", TypeName(typeid(T)));
    return known;
  }

  // For callers that can do without: empty until one has been created, with no search and no error.
  static Handle<T> Existing() { return Service<Known>().instance; }

 protected:
  // Takes the place of OnCreate.
  virtual void OnAwake() {}
  // Called with false at destruction.
  virtual void RegisterNotificationListener(bool /*listen*/) {}

  void OnDestroy() override { RegisterNotificationListener(false); }

 private:
  struct Known {
    Handle<T> instance;
  };

  void OnCreate() final {
    Service<Known>().instance = static_cast<T*>(this);
    OnAwake();
  }
};

}  // namespace velmo
