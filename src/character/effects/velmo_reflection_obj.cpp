/*
 * When enabled, finds its mirror and turns on the renderer's camera announcements, then passes
 * each will-render message on to the mirror.
 */
#include "character/effects/velmo_reflection_obj.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace velmo {

void VelmoReflectionObj::Describe(FieldList& fields) { fields.Add("reflection", reflection); }

void VelmoReflectionObj::OnEnable() {
  if (!reflection)
    reflection = (Object().Parent() ? *Object().Parent() : Object()).Get<VelmoReflectionRoot>();
  Object().Get<MeshRenderer>()->announcesCameras = true;
}

void VelmoReflectionObj::OnMessage(std::string_view name, const std::any& argument) {
  // The cast throws unless the argument holds exactly a Camera*; a const pointer would not match.
  if (name == kWillRenderObject && reflection)
    reflection->ChildBeingRendered(Object(), *std::any_cast<Camera*>(argument));
}

}  // namespace velmo
