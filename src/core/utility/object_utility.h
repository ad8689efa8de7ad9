#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/collider.h"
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

inline void Safe_ActiveObj(Handle<SceneObject> object) {
  if (object) object->SetActive(true);
}

// Hides the object and, if asked, forgets it.
inline void Safe_HideObj(Handle<SceneObject>& object, bool clear = false) {
  if (object) object->SetActive(false);
  if (clear) object = nullptr;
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

// Rays pass through a disabled collider.
inline void Safe_EnableCollider(Handle<SceneObject> object, bool enabled) {
  Safe_EnableT<Collider>(object, enabled);
}

// In the place of all of the renderer's materials.
inline void SetMaterial(Handle<MeshRenderer> renderer, std::shared_ptr<Material> material) {
  if (renderer && material) renderer->materials.assign(1, std::move(material));
}

// The tint of the additive effects' shaders, over whatever the materials say.
inline void SetMaterialColor(Handle<MeshRenderer> renderer, Color color) {
  if (renderer) renderer->properties.Set("_TintColor", color);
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

// Destroys every object of the map, and empties it.
inline void Safe_DestoryDic(std::map<std::string, Handle<SceneObject>>& objects) {
  for (auto& [name, object] : objects) Safe_Destory(object);
  objects.clear();
}

inline Vec3 CheckForward(Vec3 direction, Vec3 replacement = kForward) {
  return direction == Vec3(0) ? replacement : direction;
}

template <class Enum>
constexpr int ToInt(Enum value) {
  return static_cast<int>(value);
}

template <class Enum>
constexpr unsigned ToUInt(Enum value) {
  return static_cast<unsigned>(value);
}

template <class Enum>
std::string ValueToString(Enum value) {
  return std::to_string(ToInt(value));
}

// Runs the action when there is one; one that is to be cleared is cleared first, as below.
inline void Safe_Action(std::function<void()>& action, bool isClear = false) {
  if (const std::function<void()> run = isClear ? std::exchange(action, nullptr) : action) run();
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
