#pragma once

#include "character/face/latest.h"
#include "engine/scene/scene_object.h"

namespace velmo {

class ParticleSystem;
class SkinnedMeshRenderer;
class Template;

// Wets the skin of the meshes below it and lets drops fall from them. A writer only assigns the two values.
class SweatController : public Component {
 public:
  bool UseSweat = false;
  float SweatAmount = 1;
  std::shared_ptr<Template> sweatFxTemplate;  // its particle system is on its root, or on its last child
  int FxRateOverTime = 2;                     // drops a second from each mesh, at an amount of 1

  static Handle<SweatController> instance() { return Latest<SweatController>(); }

  // Lets drops start on the mesh's last sub-mesh, which is its skin. They end at `sweatFloor`, or else level
  // with this object.
  void ParticlesAddAndInit(SkinnedMeshRenderer& mesh, bool isForceFresh, Handle<SceneObject> sweatFloor = {});
  void Clear();
  void ClearAndReset(bool clearParam);
  void ResetParam();

  // With `global`, also for every material that is not below this object.
  void SetSweatState(bool useSweat, bool global);
  void SetSweatProperty(float mixValue, bool global);

  void Describe(FieldList& fields) override;

 protected:
  void OnCreate() override { Latest<SweatController>() = this; }
  void OnEnable() override { ResetParam(); }
  void OnUpdate() override;
  void OnDisable() override { SetSweatState(false, true); }
  void OnDestroy() override { Clear(); }

 private:
  struct Emitter {
    Handle<SkinnedMeshRenderer> mesh;
    Handle<SceneObject> effect;
    std::vector<Handle<ParticleSystem>> systems;
  };

  Emitter& EmitterOf(SkinnedMeshRenderer& mesh);

  std::vector<Emitter> m_emitters;
  bool m_forceFresh = false;
  bool m_appliedState = false;
  float m_appliedAmount = -1;
};

}  // namespace velmo
