/*
 * Adds the engine's own component types, from colliders to spring bones, to the given
 * ComponentTypes, and ends with those of the UI. The Engine constructor calls it on its own
 * service, before any frame runs.
 */
#include "engine/component_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/spring_bone.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/scene/collider.h"
#include "engine/scene/template.h"
#include "engine/ui/component_types.h"

namespace velmo {

void AddEngineComponents(ComponentTypes& types) {
  types.Add<Collider>();
  types.Add<AudioSource>();
  types.Add<Camera, Light, MeshRenderer, SkinnedMeshRenderer, ParticleSystem>();
  types.Add<Animator, ClipPlayer, SpringBone, SpringCapsule, SpringPlane>();
  AddUiComponents(types);
}

}  // namespace velmo
