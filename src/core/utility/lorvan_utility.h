#pragma once

#include "engine/host/random.h"
#include "engine/scene/scene_object.h"

namespace velmo::LorvanUtility {

// The test rights that the logic server has granted; 1 opens the test paths.
int& TestAuthorize();

// The parent itself or its first descendant of that name, depth first, inactive ones included.
inline Handle<SceneObject> FindChild(const SceneObject& parent, std::string_view childName) {
  return parent.Find(childName);
}
// Generation 0 is the child itself.
Handle<SceneObject> FindParent(SceneObject& child, int generation);

// "mm:ss"; the minutes go on past 59.
std::string IntToTimeStr(int seconds);

// A shuffled copy.
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& list) {
  std::vector<T> shuffled;
  for (const T& item : list) {
    shuffled.insert(shuffled.begin() + Random::Between(0, static_cast<int>(shuffled.size()) + 1), item);
  }
  return shuffled;
}

// Runs the action at the end of this frame.
Routine GoNextFrame(std::function<void()> action);

}  // namespace velmo::LorvanUtility
