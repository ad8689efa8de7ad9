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

// Makes the object only if it is missing.
inline SceneObject& Safe_CreateObj(Handle<SceneObject>& object, std::string name) {
  if (!object) object = SceneObject::Create(std::move(name));
  return *object;
}

template <class T>
void Safe_EnableT(Handle<SceneObject> object, bool enabled) {
  if (const Handle<T> component = object ? object->Get<T>() : Handle<T>()) component->SetEnabled(enabled);
}

// Destroys the object and forgets it.
inline void Safe_Destory(Handle<SceneObject>& object) {
  if (object) object->Destroy();
  object = nullptr;
}

inline void Safe_DestoryObjList(std::vector<Handle<SceneObject>>& objects) {
  for (Handle<SceneObject>& object : objects) Safe_Destory(object);
  objects.clear();
}

inline Vec3 CheckForward(Vec3 direction, Vec3 replacement = kForward) {
  return direction == Vec3(0) ? replacement : direction;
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
