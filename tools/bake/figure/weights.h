#pragma once

#include "bake/figure/body.h"

namespace velmo::bake {

// Both depend on nothing but the place, so layers that lie on each other move alike. The joints are indices
// into the skeleton.

// For skin and for what clings to it.
Model::Influence SkinInfluence(const Body& body, Vec3 point);
// For what hangs from the waist: it rides on the thighs, and its hem swings on the skirt's chains.
Model::Influence DrapeInfluence(const Body& body, Vec3 point);

}  // namespace velmo::bake
