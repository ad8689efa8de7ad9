#pragma once

#include "bake/scenery/assembly.h"
#include "engine/render/image.h"

namespace velmo::bake {

// What is seen from the origin toward +z, a quarter turn wide and half as high, before a sky of those shades.
// The scenery is taken to repeat with every quarter turn, so four of these pictures join up.
Image PaintPanorama(const std::vector<Assembly>& quarter, const std::vector<Color>& sky);

}  // namespace velmo::bake
