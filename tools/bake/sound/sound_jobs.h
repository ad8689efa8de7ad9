#pragma once

#include "bake/job.h"

namespace velmo::bake {

// The voices with their subtitle table, the music and the effects.
void AddSoundJobs(Jobs& jobs, const Workbench& bench);

}  // namespace velmo::bake
