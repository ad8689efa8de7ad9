#pragma once

#include "bake/job.h"

namespace velmo::bake {

// The coach's clips and animator controller, the expression clips and the mat.
void AddMotionJobs(Jobs& jobs);

}  // namespace velmo::bake
