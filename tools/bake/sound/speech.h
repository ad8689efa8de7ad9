#pragma once

#include "bake/sound/sound.h"
#include "bake/sound/speaker.h"
#include "bake/sound/voice_script.h"

namespace velmo::bake {

// Trimmed and levelled, and hurried as far as it takes to fit the line's time. Fails when that would be a
// gabble. The speaker must speak the set's voice.
Sound Speak(const VoiceLine& line, const VoiceSet& set, Speaker& speaker);

// An Ogg Vorbis file whose peak leaves the music and an effect room, as the spoken line's does.
std::string EncodeSpeech(Sound sound);

}  // namespace velmo::bake
