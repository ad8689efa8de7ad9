#pragma once

#include "bake/job.h"

namespace velmo {
class FieldList;
}

namespace velmo::bake {

// One file of content/voices/sets a set, named after its id, so that a change to one set rebakes that set
// alone.
struct VoiceSet {
  int id = 0;           // from the file's name
  std::string speaker;  // a neural voice, such as "en_US-john-medium"
  float pitch = 0;      // semitones above the speaker's own; formants move with it
  float tone = 0;       // semitones that the pitch alone moves, over and above `pitch`
  float range = 1;      // how widely the pitch moves, as a share of the speaker's own
  float pace = 1;       // how many times as fast as the speaker's own

  void Describe(FieldList& fields);
};

struct VoiceLine {
  std::string name;
  int set = 0;  // 0 for every set
  std::string english;
  std::string chinese;
  std::string spoken;
  float seconds = 0;  // at most

  void Describe(FieldList& fields);
};

// In the order of their ids.
std::vector<VoiceSet> ReadVoiceSets(const Workbench& bench);
std::string VoiceSetPath(int id);
// What one set says, each line with its spoken text and its time filled in.
std::vector<VoiceLine> ReadVoiceLines(const Workbench& bench, const VoiceSet& set);

}  // namespace velmo::bake
