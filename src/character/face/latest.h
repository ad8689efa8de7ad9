#pragma once

#include "engine/scene/handle.h"
#include "engine/service.h"

namespace velmo {

// Of all components of type T, the one that has put itself here last.
template <class T>
Handle<T>& Latest() {
  struct Slot {
    Handle<T> component;
  };
  return Service<Slot>().component;
}

}  // namespace velmo
