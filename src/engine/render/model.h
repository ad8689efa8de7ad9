#pragma once

#include "engine/resource/resource_store.h"
#include "engine/scene/scene_object.h"

namespace velmo {

// A binary glTF file as a tree of objects, named after the file. A scene of one node has that node as its
// root; the nodes of any other become the root's children.
//
// A node with a skin or with morph targets gets a SkinnedMeshRenderer, any other with a mesh a MeshRenderer.
// A material whose name begins with "Material/" stands for that resource. Any other is drawn with the shader
// that its extras name under "shader", else with "Unlit" if it is unlit, else with "Character".
std::unique_ptr<SceneObject> DecodeModel(const ResourceFile& file);

}  // namespace velmo
