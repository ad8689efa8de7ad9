#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace velmo {

class CopyMap;

enum class Inactive { Skip, Include };
enum class Keep { LocalPose, WorldPose };

// A named place in the scene that carries components and other objects. Its parent owns it; keep a Handle.
class SceneObject final : public Entity {
 public:
  // A new, active, empty object, at the top of the scene unless it has a parent.
  static SceneObject& Create(std::string name, Handle<SceneObject> parent = {});
  // The first active object of that name in the whole scene.
  static Handle<SceneObject> FindInScene(std::string_view name);

  // Belongs to no scene and is never active: the stuff of templates.
  explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

  // Copies this object, its descendants and their described fields into the scene, and adds "(Clone)" to the
  // name. References to anything that was copied point into the copy.
  SceneObject& Instantiate(Handle<SceneObject> parent = {}) const;
  // The same copy, but in no scene and under the same name.
  std::unique_ptr<SceneObject> Copy() const;
  // Takes effect at the end of the frame, for the descendants that it has then.
  void Destroy();

  std::string name;
  std::string tag;
  int layer = 0;  // 0 to 31

  bool ActiveSelf() const { return m_activeSelf; }
  // This object and all its ancestors are switched on.
  bool IsActive() const { return m_active; }
  void SetActive(bool active);

  // Hierarchy. Searches go depth first and begin with the object itself.
  Handle<SceneObject> Parent() const { return m_parent && !m_parent->m_isSceneTop ? m_parent : nullptr; }
  std::span<const std::unique_ptr<SceneObject>> Children() const { return m_children; }
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  // Becomes the last child; without a parent, moves to the top of the scene.
  void SetParent(Handle<SceneObject> parent, Keep keep = Keep::LocalPose);
  bool IsWithin(const SceneObject& ancestor) const;
  Handle<SceneObject> Find(std::string_view wanted, Inactive inactive = Inactive::Include) const;
  // As Find, but fails with both names when there is none.
  SceneObject& Require(std::string_view wanted) const;
  std::string Path() const;

  template <class Visitor>
  void Visit(Inactive inactive, Visitor&& visit) const {
    visit(const_cast<SceneObject&>(*this));
    for (std::size_t i = 0; i < m_children.size(); ++i) {
      if (inactive == Inactive::Include || m_children[i]->m_activeSelf) m_children[i]->Visit(inactive, visit);
    }
  }

  // Components. On an active object, the new one's OnCreate and OnEnable have run when Add returns.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(&MakeComponent<T>));
  }
  Component& Add(ComponentFactory factory);
  std::span<const std::unique_ptr<Component>> Components() const { return m_components; }
  void SendMessage(std::string_view message, const std::any& argument = {});

  template <class T>
  Handle<T> Get() const {
    for (const auto& component : m_components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }

  template <class T>
  T& GetOrAdd() {
    const Handle<T> existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  template <class T>
  std::vector<Handle<T>> GetAll() const {
    std::vector<Handle<T>> found;
    Collect(found);
    return found;
  }

  template <class T>
  std::vector<Handle<T>> GetAllBelow(Inactive inactive = Inactive::Skip) const {
    std::vector<Handle<T>> found;
    Visit(inactive, [&](const SceneObject& object) { object.Collect(found); });
    return found;
  }

  template <class T>
  Handle<T> GetBelow(Inactive inactive = Inactive::Skip) const {
    Handle<T> found;
    Visit(inactive, [&](const SceneObject& object) { found = found ? found : object.Get<T>(); });
    return found;
  }

  template <class T>
  Handle<T> GetAbove() const {
    const Handle<T> own = Get<T>();
    return own || !m_parent ? own : m_parent->GetAbove<T>();
  }

  // Pose, relative to the parent.
  const Transform& Local() const { return m_local; }
  Vec3 LocalPosition() const { return m_local.position; }
  Quat LocalRotation() const { return m_local.rotation; }
  Vec3 LocalScale() const { return m_local.scale; }
  Vec3 LocalEuler() const { return ToEuler(m_local.rotation); }
  void SetLocal(const Transform& local) { EditLocal() = local; }
  void SetLocalPosition(Vec3 position) { EditLocal().position = position; }
  void SetLocalRotation(Quat rotation) { EditLocal().rotation = rotation; }
  void SetLocalScale(Vec3 scale) { EditLocal().scale = scale; }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  // Pose in the world, worked out when asked for and kept until something above moves.
  const Mat4& WorldMatrix() const;
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  // The lengths of the object's axes in the world.
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

 private:
  friend class Scene;

  template <class T>
  void Collect(std::vector<Handle<T>>& found) const {
    for (const auto& component : m_components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }

  Transform& EditLocal() {
    if (m_worldKnown) ForgetWorld();
    return m_local;
  }
  void ForgetWorld();
  void RefreshActive();
  void SpreadActive(std::vector<Handle<Component>>& affected);
  std::unique_ptr<SceneObject> Detach();
  std::unique_ptr<SceneObject> CopyStructure(CopyMap& copies) const;

  SceneObject* m_parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  Transform m_local;
  mutable Mat4 m_world{1};
  mutable bool m_worldKnown = false;  // never true below an object for which it is false
  bool m_activeSelf = true;
  bool m_active = false;
  bool m_isSceneTop = false;
};

}  // namespace velmo
