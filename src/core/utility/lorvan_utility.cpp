/*
 * Small helpers for scene objects, time text and end-of-frame actions, plus one shared test level.
 */
#include "core/utility/lorvan_utility.h"

#include <fmt/core.h>

#include "engine/service.h"

namespace velmo::LorvanUtility {

int& TestAuthorize() {
  struct TestRights {
    int level = 0;
  };
  // The reference leads into the shared service, so a write through it is what the next caller
  // reads.
  return Service<TestRights>().level;
}

Handle<SceneObject> FindParent(SceneObject& child, int generation) {
  Handle<SceneObject> ancestor = child;
  // Stops early with null when the ancestors run out: generation 2 of an object directly below a
  // root gives null.
  for (int i = 0; i < generation && ancestor; ++i) ancestor = ancestor->Parent();
  return ancestor;
}

std::string IntToTimeStr(int seconds) { return fmt::format("{:0>2}:{:0>2}", seconds / 60, seconds % 60); }

// The action is taken by value so that the coroutine still owns it after the wait.
Routine GoNextFrame(std::function<void()> action) {
  co_await EndOfFrame();
  if (action) action();
}

}  // namespace velmo::LorvanUtility
