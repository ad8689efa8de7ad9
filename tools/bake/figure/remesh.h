#pragma once

#include "bake/geometry/field.h"
#include "bake/geometry/surface.h"

namespace velmo::bake {

// The field's closed surface as well-shaped triangles, which bend evenly, with edges about as long as
// `edgeLength` asks for at each place. What is thinner than `finest` is lost.
Surface MeshEvenly(const Field& field, const Box& bounds, float finest,
                   const std::function<float(Vec3)>& edgeLength);

}  // namespace velmo::bake
