#pragma once

#include "bake/job.h"

namespace velmo::bake {

// The sprite atlas of each theme.
void AddAtlasJobs(Jobs& jobs);

}  // namespace velmo::bake
