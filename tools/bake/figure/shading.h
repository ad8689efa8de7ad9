#pragma once

#include "bake/geometry/field.h"

namespace velmo::bake {

// The soft shade that two-tone lighting cannot give, from 0 in the open to 1: in hollows, on undersides and
// below the chin. `form` is the field that the point lies on.
float SoftShade(const Field& form, Vec3 point, Vec3 normal);

}  // namespace velmo::bake
