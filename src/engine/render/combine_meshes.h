#pragma once

#include "engine/render/skinned_mesh_renderer.h"

namespace velmo {

// Makes `target` draw all the pieces as one mesh, with their sub-meshes and materials in order, on the bones
// of the same names in `skeleton`. What hangs on a bone that the skeleton lacks follows that bone's nearest
// ancestor that it has, and a warning names the bone.
void CombineSkinnedMeshes(std::span<const Handle<SkinnedMeshRenderer>> pieces, const SceneObject& skeleton,
                          SkinnedMeshRenderer& target);

}  // namespace velmo
