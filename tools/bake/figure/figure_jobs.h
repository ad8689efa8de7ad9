#pragma once

#include "bake/job.h"

namespace velmo::bake {

// The skeleton, the props, and every outfit's garments and body.
void AddFigureJobs(Jobs& jobs, const Workbench& bench);

}  // namespace velmo::bake
