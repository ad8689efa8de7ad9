#pragma once

#include "bake/geometry/surface.h"
#include "bake/scenery/description.h"

namespace velmo::bake {

// All the shapes of a part in one surface, in the space of the part's parent.
struct Assembly {
  Surface surface;
  std::vector<Color> colors;  // for each vertex, like the next
  std::vector<bool> glows;
};

// Chance gives the same result every time. Fails on a thing that is not among `things`.
Assembly Assemble(const Part& part, const std::vector<Thing>& things);

}  // namespace velmo::bake
