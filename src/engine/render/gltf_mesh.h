#pragma once

#include "engine/render/gltf_file.h"
#include "engine/render/mesh.h"

namespace velmo {

// One sub-mesh for each primitive, with the bind poses of the skin unless that is -1. Every index in the
// result is within bounds.
std::shared_ptr<Mesh> ReadMesh(const GltfFile& file, int mesh, int skin);

// glTF keeps colours in linear light.
Color LinearToSrgb(Vec4 linear);

}  // namespace velmo
