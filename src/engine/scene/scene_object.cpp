/*
 * Builds, copies, moves and searches the tree of objects, and keeps two values that depend on the
 * ancestors: the active flag and the world matrix. SpreadActive pushes the flag down at once,
 * whereas the matrix is only forgotten and worked out again on request. Objects enter a parent
 * through Adopt and leave it through Detach, which hand ownership along. A newly made tree stays
 * inactive until it is adopted under an active parent.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/error.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/service.h"

namespace velmo {
namespace {

SceneObject& ParentOrTop(Handle<SceneObject> parent) { return parent ? *parent : Service<Scene>().Top(); }

}  // namespace

SceneObject& SceneObject::Create(std::string name, Handle<SceneObject> parent) {
  return ParentOrTop(parent).Adopt(std::make_unique<SceneObject>(std::move(name)));
}

Handle<SceneObject> SceneObject::FindInScene(std::string_view name) {
  // The top itself has an empty name and would match first.
  return name.empty() ? nullptr : Service<Scene>().Top().Find(name, Inactive::Skip);
}

SceneObject& SceneObject::Instantiate(Handle<SceneObject> parent) const {
  std::unique_ptr<SceneObject> copy = Copy();
  copy->name += "(Clone)";
  return ParentOrTop(parent).Adopt(std::move(copy));
}

std::unique_ptr<SceneObject> SceneObject::Copy() const {
  CopyMap copies;
  std::unique_ptr<SceneObject> copy = CopyStructure(copies);
  // Fields come second, when every component has its twin in the map, so that a reference can be
  // redirected to a later part of the tree.
  Visit(Inactive::Include, [&](const SceneObject& original) {
    for (const auto& component : original.m_components) {
      FieldList(*copies.Follow(component.get())).CopyFrom(FieldList(*component), copies);
    }
  });
  return copy;
}

std::unique_ptr<SceneObject> SceneObject::CopyStructure(CopyMap& copies) const {
  auto copy = std::make_unique<SceneObject>(name);
  copies.Add(*this, *copy);
  copy->tag = tag;
  copy->layer = layer;
  copy->m_local = m_local;
  copy->m_activeSelf = m_activeSelf;
  for (const auto& component : m_components) {
    Component& twin = copy->Add(component->m_makeAnother);
    twin.m_enabled = component->m_enabled;
    copies.Add(*component, twin);
  }
  for (const auto& child : m_children) copy->Adopt(child->CopyStructure(copies));
  return copy;
}

void SceneObject::Destroy() { Service<Scene>().m_doomedObjects.emplace_back(this); }

void SceneObject::SetActive(bool active) {
  m_activeSelf = active;
  RefreshActive();
}

// Every flag changes before the first callback runs, and the callbacks may rearrange anything.
void SceneObject::RefreshActive() {
  std::vector<Handle<Component>> affected;
  SpreadActive(affected);
  for (const Handle<Component>& component : affected) component->Settle();
}

void SceneObject::SpreadActive(std::vector<Handle<Component>>& affected) {
  const bool active = m_activeSelf && m_parent && m_parent->m_active;
  // Descendants depend on this flag alone, so an unchanged one ends the walk. Switching off a
  // parent whose child was already off changes the parent and stops at the child.
  if (std::exchange(m_active, active) == active) return;
  Collect(affected);
  for (const auto& child : m_children) child->SpreadActive(affected);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  SceneObject& adopted = *m_children.emplace_back(std::move(child));
  adopted.m_parent = this;
  // Both steps follow the new parent link, which RefreshActive reads. A matrix cached before the
  // move still contains the old parent's pose.
  adopted.ForgetWorld();
  adopted.RefreshActive();
  return adopted;
}

// Needs a parent. The active flag keeps its value until Adopt refreshes it, so a move between two
// active parents disables and enables nothing.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = std::exchange(m_parent, nullptr)->m_children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void SceneObject::SetParent(Handle<SceneObject> parent, Keep keep) {
  SceneObject& target = ParentOrTop(parent);
  if (&target == m_parent) return;
  // An object counts as within itself, so this also refuses to put it under itself. Otherwise the
  // branch would end up owning itself.
  if (!m_parent || target.IsWithin(*this)) Fail("{} cannot move under {}", Path(), target.Path());
  if (keep == Keep::WorldPose) {
    // Worked out while the old parent still applies. Under an unrotated target at x = 2 with scale
    // 2, an object at world x = 5 with scale 1 gets local x = (5 - 2) / 2 = 1.5 and scale 0.5.
    SetLocal({target.ToLocal(Position()), glm::conjugate(target.Rotation()) * Rotation(),
              WorldScale() / target.WorldScale()});
  }
  target.Adopt(Detach());
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Handle<SceneObject> SceneObject::Find(std::string_view wanted, Inactive inactive) const {
  if (name == wanted) return const_cast<SceneObject*>(this);
  for (const auto& child : m_children) {
    // Tests the child's own switch, since an object that is off hides its whole branch. The object
    // on which the search begins is not tested.
    if (inactive == Inactive::Skip && !child->m_activeSelf) continue;
    if (const Handle<SceneObject> found = child->Find(wanted, inactive)) return found;
  }
  return {};
}

SceneObject& SceneObject::Require(std::string_view wanted) const {
  const Handle<SceneObject> found = Find(wanted);
  if (!found) Fail("{} has no \"{}\"", Path(), wanted);
  return *found;
}

std::string SceneObject::Path() const { return Parent() ? m_parent->Path() + "/" + name : name; }

Component& SceneObject::Add(ComponentFactory factory) {
  Component& component = *m_components.emplace_back(factory());
  component.m_object = this;
  component.m_makeAnother = factory;
  // Comes last, because callbacks that run here can already ask for the object.
  component.Settle();
  return component;
}

void SceneObject::SendMessage(std::string_view message, const std::any& argument) {
  if (!m_active) return;
  for (const Handle<Component>& component : GetAll<Component>()) {
    component->Guarded([&] { component->OnMessage(message, argument); });
  }
}

void SceneObject::ForgetWorld() {
  m_worldKnown = false;
  for (const auto& child : m_children) {
    // A child without a known matrix has no descendant with one, so its branch can be skipped.
    if (child->m_worldKnown) child->ForgetWorld();
  }
}

const Mat4& SceneObject::WorldMatrix() const {
  if (!m_worldKnown) {
    // Asking the parent makes its matrix known too, which keeps the rule that ForgetWorld relies
    // on.
    m_world = m_parent ? m_parent->WorldMatrix() * m_local.Matrix() : m_local.Matrix();
    m_worldKnown = true;
  }
  return m_world;
}

Quat SceneObject::Rotation() const {
  // Multiplies rotations instead of reading them from the matrix, whose axes uneven scales can
  // skew.
  return m_parent ? m_parent->Rotation() * m_local.rotation : m_local.rotation;
}

Vec3 SceneObject::WorldScale() const {
  const Mat4& world = WorldMatrix();
  // Lengths have no sign, so an axis mirrored by a scale of -1 reads as 1.
  return {glm::length(world[0]), glm::length(world[1]), glm::length(world[2])};
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const { return glm::inverse(WorldMatrix()) * Vec4(worldPoint, 1); }

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(glm::normalize(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation));
}

}  // namespace velmo
