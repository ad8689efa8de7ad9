#pragma once

#include "bake/pictures/studio.h"

namespace velmo::bake {

// Photographs the coach before a soft wash of one colour, with a pale disc behind and a shadow underfoot.
Image ShootOnBackdrop(Studio& studio, const Studio::View& view, glm::ivec2 size, Color tint);

}  // namespace velmo::bake
