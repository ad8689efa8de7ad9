#pragma once

#include "bake/job.h"

namespace velmo::bake {

struct BakeSettings {
  std::string sourceFolder;
  std::string outputFolder;
  std::string cacheFolder;  // if set, results are also kept here, for other checkouts and branches
  std::string only;         // if set, just the jobs whose name contains it
  int threads = 1;
};

// Runs the jobs whose inputs have changed, showing progress, and removes what no job makes any more. A job
// that fails is reported and the others go on; the result is whether none did.
bool Bake(const Jobs& jobs, const BakeSettings& settings);

}  // namespace velmo::bake
