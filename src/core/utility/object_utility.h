#pragma once

#include "engine/scene/scene_object.h"

// Helpers that do nothing when what they are given is missing.
namespace velmo::ObjectUtility {

inline void SetActiveEX(Handle<SceneObject> object, bool active) {
  if (object && object->ActiveSelf() != active) object->SetActive(active);
}

// Switches the object that carries the component.
inline void SetActiveEX(Handle<Component> component, bool active) {
  if (component) SetActiveEX(component->Object(), active);
}

template <class Enum>
constexpr int ToInt(Enum value) {
  return static_cast<int>(value);
}

template <class Callback, class T>
void Safe_CallBack(const Callback& callBack, const T& data) {
  if (callBack) callBack(data);
}

// A callback that is to be cleared is cleared before it runs, so that it may store its successor.
template <class Callback, class T>
void Safe_CallBack(Callback& callBack, const T& data, bool isClear) {
  Safe_CallBack(isClear ? std::exchange(callBack, nullptr) : callBack, data);
}

}  // namespace velmo::ObjectUtility
