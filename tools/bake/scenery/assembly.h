#pragma once

#include "bake/geometry/surface.h"
#include "bake/scenery/description.h"

namespace velmo::bake {

// All the shapes of a part in one surface, in the space of the part's parent.
struct Assembly {
  Surface surface;
  std::vector<Color> colors;  // for each vertex, like the next
  std::vector<Finish> finishes;
};

// Chance gives the same result every time. Fails on a thing that is not among `things`.
Assembly Assemble(const Part& part, const std::vector<Thing>& things);

// `place` runs from 0 at the first of the shades to 1 at the last.
Color ShadeAt(const std::vector<Color>& shades, float place);

}  // namespace velmo::bake
