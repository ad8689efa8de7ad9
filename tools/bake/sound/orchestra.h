#pragma once

#include "bake/sound/score.h"
#include "bake/sound/sound.h"

namespace velmo::bake {

// In stereo. What still rings at the end of a looping score is heard at its beginning, so the loop has no
// seam.
Sound Perform(const Score& score);

}  // namespace velmo::bake
