#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/service.h"

namespace velmo {

// The base of the login, advert and analytics fronts: one component on a scene object of its own, named
// `T::kObjectName`, made on first use and ended by `Dispose`.
template <class T>
class Front : public Component {
 public:
  static T& Instance() {
    Handle<T>& known = Service<Known>().instance;
    if (!known) known = &SceneObject::Create(T::kObjectName).template Add<T>();
    return *known;
  }
  // Empty when none has been made, or it has been disposed.
  static Handle<T> Existing() { return Service<Known>().instance; }

 protected:
  // Ends the front's object, after `end` has let the front take leave of its control.
  template <class End>
  static void Dispose(End&& end) {
    const Handle<T> front = std::exchange(Service<Known>().instance, {});
    if (!front) return;
    end(*front);
    front->Object().Destroy();
  }

 private:
  struct Known {
    Handle<T> instance;
  };
};

}  // namespace velmo
