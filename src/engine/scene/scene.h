#pragma once

#include "engine/scene/scene_object.h"

namespace velmo {

// Owns every object, and walks their components on the frame's behalf.
class Scene {
 public:
  Scene();

  // Holds the objects that have no parent.
  SceneObject& Top() { return m_top; }

  void RunStarts();
  // Visits the live components in the order in which they were enabled. Those enabled since the last pass
  // start first, so that nothing is drawn before it has been set up.
  void Run(Phase phase);
  void DestroyDoomed();
  void DestroyAll();

  void AnnouncePause(bool paused);
  void AnnounceQuit();

 private:
  friend class Component;
  friend class SceneObject;

  void Enlist(Component& component);

  SceneObject m_top{""};
  std::vector<Handle<Component>> m_unstarted;
  std::vector<Handle<Component>> m_inPhase[3];
  std::vector<Handle<Component>> m_doomedComponents;
  std::vector<Handle<SceneObject>> m_doomedObjects;
};

}  // namespace velmo
