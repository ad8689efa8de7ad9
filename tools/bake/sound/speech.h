#pragma once

#include "bake/sound/sound.h"
#include "bake/sound/voice_script.h"

namespace velmo::bake {

// Trimmed and levelled, and hurried as far as it takes to fit the line's time. Fails when that would be a
// gabble.
Sound Speak(const VoiceLine& line, const VoiceSet& set);

}  // namespace velmo::bake
