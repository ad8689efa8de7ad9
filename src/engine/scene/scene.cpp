/*
 * Drives components through start, frame phases and destruction by walking lists of handles
 * instead of the tree. Enlist puts a component on the lists, and RunStarts and Run work through
 * them. DestroyDoomed empties the queues that Destroy calls fill, so an object stays in the tree
 * until then.
 */
#include "engine/scene/scene.h"

namespace velmo {

// The top has no parent, from which SpreadActive would work out false, so its flag is set by hand.
Scene::Scene() { m_top.m_active = m_top.m_isSceneTop = true; }

void Scene::Enlist(Component& component) {
  if (!component.m_started) m_unstarted.emplace_back(component);
  for (int phase = 0; auto& state : component.m_inPhase) {
    // The listed flag keeps a component from being entered twice when it is disabled and enabled
    // again before the next sweep.
    if (state.wanted && !std::exchange(state.listed, true)) m_inPhase[phase].emplace_back(component);
    ++phase;
  }
}

// The loops below count instead of iterating, because callbacks add to the lists.
void Scene::RunStarts() {
  for (std::size_t i = 0; i < m_unstarted.size(); ++i) {
    Component* const component = m_unstarted[i].Get();
    if (component && component->m_live && !std::exchange(component->m_started, true)) {
      component->Guarded([&] { component->OnStart(); });
    }
  }
  m_unstarted.clear();
}

void Scene::Run(Phase phase) {
  static constexpr void (Component::*kCallbacks[])() = {&Component::OnUpdate, &Component::OnAnimate,
                                                        &Component::OnLateUpdate};
  const int index = static_cast<int>(phase);
  auto& components = m_inPhase[index];

  RunStarts();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* const component = components[i].Get();
    // One first enabled during this pass is on the list already, but waits unstarted for the next
    // RunStarts.
    if (component && component->m_live && component->m_started) {
      component->Guarded([&] { (component->*kCallbacks[index])(); });
    }
  }
  std::erase_if(components, [&](const Handle<Component>& component) {
    if (!component) return true;
    auto& state = component->m_inPhase[index];
    // The flag must match membership in the list, or Enlist could not add the component again.
    state.listed = state.wanted && component->m_live;
    return !state.listed;
  });
}

void Scene::DestroyDoomed() {
  // Callbacks can doom more, so this repeats until both queues stay empty.
  while (!m_doomedComponents.empty() || !m_doomedObjects.empty()) {
    for (const Handle<Component>& component : std::exchange(m_doomedComponents, {})) {
      if (!component) continue;
      component->Retire();
      std::erase_if(component->Object().m_components,
                    [doomed = component.Get()](const auto& owned) { return owned.get() == doomed; });
    }
    const std::vector<Handle<SceneObject>> objects = std::exchange(m_doomedObjects, {});
    for (const Handle<SceneObject>& object : objects) {
      if (!object) continue;
      object->SetActive(false);
      for (const Handle<Component>& component : object->GetAllBelow<Component>(Inactive::Include)) {
        component->Retire();
      }
    }
    for (const Handle<SceneObject>& object : objects) {
      // Dropping the pointer that Detach returns destroys the object. A doomed child of a doomed
      // parent may be gone by now, hence the check.
      if (object && object->m_parent) object->Detach();
    }
  }
}

void Scene::DestroyAll() {
  while (!m_top.m_children.empty()) {
    for (const auto& object : m_top.m_children) object->Destroy();
    DestroyDoomed();
  }
}

void Scene::AnnouncePause(bool paused) {
  for (const Handle<Component>& component : m_top.GetAllBelow<Component>()) {
    component->Guarded([&] { component->OnPause(paused); });
  }
}

void Scene::AnnounceQuit() {
  for (const Handle<Component>& component : m_top.GetAllBelow<Component>()) {
    component->Guarded([&] { component->OnQuit(); });
  }
}

}  // namespace velmo
