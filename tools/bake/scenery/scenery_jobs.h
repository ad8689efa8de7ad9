#pragma once

#include "bake/job.h"

namespace velmo::bake {

// Each description in content/scenery becomes the model or panorama Scenery/<name>, with its light baked in.
// All of them may use the things in content/scenery/things.json.
void AddSceneryJobs(Jobs& jobs);

}  // namespace velmo::bake
