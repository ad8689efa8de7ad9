#pragma once

#include "bake/job.h"

namespace velmo::bake {

// The head, and for each coach the hair and the materials of the face and the skin.
void AddHeadJobs(Jobs& jobs, const Workbench& bench);

}  // namespace velmo::bake
