#pragma once

#include "bake/job.h"

namespace velmo::bake {

// The pictures of coaches, costumes, exercises and courses that the tables name.
void AddPictureJobs(Jobs& jobs, const Workbench& bench);

}  // namespace velmo::bake
