#pragma once

#include "bake/geometry/surface.h"
#include "bake/scenery/description.h"

namespace velmo::bake {

// A part's own shape in its own space, with as few triangles as will do; empty for a part that only holds
// others. The v of each vertex says where among the part's shades it lies.
Surface ShapeOf(const Part& part);

}  // namespace velmo::bake
