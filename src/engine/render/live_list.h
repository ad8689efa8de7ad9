#pragma once

#include <vector>

#include "engine/service.h"

namespace velmo {

// The live components of one kind, in the order in which they were enabled. Each adds itself in OnEnable and
// removes itself in OnDisable.
template <class T>
std::vector<T*>& LiveList() {
  return Service<std::vector<T*>>();
}

}  // namespace velmo
