#pragma once

#include "engine/base/file.h"
#include "support/files.h"

namespace velmo {

// An Ogg file: half a second of a 440 Hz sine of amplitude 0.5, in mono at 22,050 Hz.
inline std::string ToneFile() { return ReadFile(SourcePath("tests/support/tone.ogg")).value(); }

}  // namespace velmo
