/*
 * Switches a sweat effect on and off and sets its strength, in shaders and in particle systems.
 * OnUpdate compares the two public values with those it applied last and passes changes on through
 * SetSweatState and SetSweatProperty. ParticlesAddAndInit prepares one emitter per mesh and leaves
 * it paused; a later SetSweatProperty with an amount above 0 sets it going.
 */
#include "character/face/sweat_controller.h"

#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace velmo {
namespace {

constexpr std::string_view kKeyword = "USESWEAT";
constexpr std::string_view kAmount = "_MixAmount";

// A system on the root wins and the children are then ignored. Otherwise the direct children are
// taken in order, so the last entry is the one that ParticlesAddAndInit ties to the mesh.
std::vector<Handle<ParticleSystem>> SystemsOf(const SceneObject& effect) {
  if (const Handle<ParticleSystem> own = effect.Get<ParticleSystem>()) return {own};
  std::vector<Handle<ParticleSystem>> systems;
  for (const auto& child : effect.Children()) {
    if (const Handle<ParticleSystem> system = child->Get<ParticleSystem>()) systems.push_back(system);
  }
  return systems;
}

}  // namespace

void SweatController::Describe(FieldList& fields) {
  fields.Add("UseSweat", UseSweat);
  fields.Add("SweatAmount", SweatAmount);
  fields.Add("sweatFxTemplate", sweatFxTemplate);
  fields.Add("FxRateOverTime", FxRateOverTime);
}

void SweatController::OnUpdate() {
  // The exchange stands first so that the request is used up even when UseSweat has changed as
  // well.
  const bool refresh = std::exchange(m_forceFresh, false) || UseSweat != m_appliedState;
  if (refresh) SetSweatState(UseSweat, true);
  // Follows SetSweatState, so the effects are active before Play is called on them. A refresh
  // repeats the amount even if it is unchanged, which restarts systems that were paused.
  // m_appliedAmount begins at -1, so a first amount of 0 is applied too.
  if ((refresh && UseSweat) || SweatAmount != m_appliedAmount) SetSweatProperty(SweatAmount, true);
  m_appliedState = UseSweat;
  m_appliedAmount = SweatAmount;
}

void SweatController::SetSweatState(bool useSweat, bool global) {
  if (global) Service<ShaderGlobals>().keywords.Set(kKeyword, useSweat);
  for (Handle<SkinnedMeshRenderer> mesh : Object().GetAllBelow<SkinnedMeshRenderer>()) {
    for (const auto& material : mesh->OwnMaterials()) {
      // Only materials that declare the property get the keyword, one by one, besides the global
      // one.
      if (material && material->HasProperty("_UseSweat")) material->keywords.Set(kKeyword, useSweat);
    }
  }
  for (const Emitter& emitter : m_emitters) {
    if (emitter.effect) emitter.effect->SetActive(useSweat);
  }
}

void SweatController::SetSweatProperty(float mixValue, bool global) {
  if (global) Service<ShaderGlobals>().properties.Set(kAmount, mixValue);
  for (Handle<SkinnedMeshRenderer> mesh : Object().GetAllBelow<SkinnedMeshRenderer>())
    mesh->properties.Set(kAmount, mixValue);
  for (const Emitter& emitter : m_emitters) {
    for (Handle<ParticleSystem> system : emitter.systems) {
      if (mixValue > 0) system->Play();
      // The rate scales with the amount: 2 drops at 0.5 make 1 a second. At 0 the systems are not
      // stopped but emit nothing more over time.
      system->rateOverTime = FxRateOverTime * mixValue;
    }
  }
}

// Reuses the emitter of a mesh that was added before. Needs sweatFxTemplate to be set, and the
// reference holds only until m_emitters next grows or is cleared.
SweatController::Emitter& SweatController::EmitterOf(SkinnedMeshRenderer& mesh) {
  for (Emitter& emitter : m_emitters) {
    if (emitter.mesh.Get() == &mesh) return emitter;
  }
  SceneObject& effect = sweatFxTemplate->Instantiate(Object());
  return m_emitters.emplace_back(Emitter{mesh, effect, SystemsOf(effect)});
}

void SweatController::ParticlesAddAndInit(SkinnedMeshRenderer& mesh, bool isForceFresh,
                                          Handle<SceneObject> sweatFloor) {
  // Set before the template is checked, so a refresh can be asked for without any particles.
  m_forceFresh = isForceFresh;
  if (!sweatFxTemplate) return;
  const Emitter& emitter = EmitterOf(mesh);
  emitter.effect->SetPosition(mesh.Object().Position());
  emitter.effect->SetLocalScale(Vec3(1));
  emitter.effect->SetActive(UseSweat);
  for (Handle<ParticleSystem> system : emitter.systems) {
    system->playOnAwake = false;
    system->Pause();
  }
  if (emitter.systems.empty()) return;
  ParticleSystem& drops = *emitter.systems.back();
  drops.shapeRenderer = mesh;
  // Counts from 0: a mesh with three materials gives sub-mesh 2.
  drops.shapeSubMesh = std::ssize(mesh.materials) - 1;
  drops.collisionPlane = sweatFloor ? sweatFloor : Object();
  drops.rateOverTime = FxRateOverTime;
}

// Forgets the emitters as well, so the next ParticlesAddAndInit builds new effects.
void SweatController::Clear() {
  for (const Emitter& emitter : m_emitters) {
    if (emitter.effect) emitter.effect->Destroy();
  }
  m_emitters.clear();
}

void SweatController::ClearAndReset(bool clearParam) {
  Clear();
  if (clearParam) ResetParam();
}

// Only assigns; the next OnUpdate applies it. As OnEnable calls this, the amount is 0 after
// enabling, not the 1 of its initialiser.
void SweatController::ResetParam() {
  UseSweat = false;
  SweatAmount = 0;
}

}  // namespace velmo
