#pragma once

#include "bake/job.h"
#include "bake/sound/speaker.h"

namespace velmo::bake {

// The voices with their subtitle table, the music and the effects.
void AddSoundJobs(Jobs& jobs, const Workbench& bench, const VoiceRuntime& voices);

}  // namespace velmo::bake
