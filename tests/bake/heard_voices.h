#pragma once

#include <string>
#include <vector>

#include "bake/sound/speaker.h"
#include "bake/sound/voice_script.h"

namespace velmo::bake {

// How much of what a voice set says a speech recogniser hears: the share of the subtitles' words, as a
// fraction, over a fixed sample of the set's tips. The recogniser takes most of a second for each line.
struct Hearing {
  double set = 0;      // the baked lines
  double speaker = 0;  // the same lines by the set's speaker at its own pitch and pace
};

// The runtime that the build's bake uses, and the folder of voices that VELMO_VOICES names, if any.
VoiceRuntime BuildVoiceRuntime();

// The sets of the checkout's content.
std::vector<VoiceSet> ShippedVoiceSets();

// Reads the set's baked lines from the resources beside the running program, and has the speaker say them
// through the runtime that the bake uses. The sample is every `step`th tip of the script, the first among
// them.
Hearing HearVoiceSet(const VoiceSet& set, int step);

// How many of the words said, as a fraction, are among those heard; each word heard counts once.
double ShareHeard(const std::string& said, const std::string& heard);

}  // namespace velmo::bake
