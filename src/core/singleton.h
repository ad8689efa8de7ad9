#pragma once

#include "engine/service.h"

namespace velmo {

// The bases of plain classes of which a game has one. It is made on first use and dies with the game.
template <class T>
class Singleton {
 public:
  static T& Instance() { return Service<T>(); }
};

template <class T>
class SingletonNew {
 public:
  static T& instance() { return Service<T>(); }
  // Replaces the instance by a fresh one.
  static void New() { instance() = T(); }
};

}  // namespace velmo
