#pragma once

#include "engine/base/error.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene_object.h"

namespace velmo {

// The object of that name below `root` or, for a component type, its T; empty when there is none.
template <class T>
Handle<T> FindNamed(const SceneObject& root, std::string_view name) {
  const Handle<SceneObject> object = root.Find(name);
  if constexpr (std::is_same_v<T, SceneObject>) {
    return object;
  } else {
    return object ? object->Get<T>() : Handle<T>();
  }
}

// The same, but fails with all three names.
template <class T>
T& RequireNamed(const SceneObject& root, std::string_view name) {
  const Handle<T> found = FindNamed<T>(root, name);
  if (!found) Fail("{} has no {} \"{}\"", root.Path(), TypeName(typeid(T)), name);
  return *found;
}

// A component's member that stands for a part of its template, looked up on first use:
//
//   Named<Label> SportNameLabel{this, "SportNameLabel"};
template <class T = SceneObject>
class Named {
 public:
  Named(const Component* owner, const char* name) : m_owner(owner), m_name(name) {}

  T& operator*() const {
    if (!m_found) m_found = RequireNamed<T>(m_owner->Object(), m_name);
    return *m_found;
  }
  T* operator->() const { return &**this; }
  operator Handle<T>() const { return **this; }

  // For a part that a template may leave out.
  explicit operator bool() const {
    if (!m_found) m_found = FindNamed<T>(m_owner->Object(), m_name);
    return static_cast<bool>(m_found);
  }

 private:
  const Component* m_owner;
  const char* m_name;
  mutable Handle<T> m_found;
};

}  // namespace velmo
