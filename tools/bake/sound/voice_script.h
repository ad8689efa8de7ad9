#pragma once

#include "bake/job.h"

namespace velmo {
class FieldList;
}

namespace velmo::bake {

struct VoiceSet {
  int id = 0;
  std::string speaker;
  float pitch = 0;       // hertz; 0 for the speaker's own
  float liveliness = 0;  // the pitch's standard deviation
  float pace = 1;
  float size = 1;        // of the throat, as a factor
  float brightness = 0;  // from 0 to 1: how much the low tones are thinned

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

std::vector<VoiceSet> ReadVoiceSets(const Workbench& bench);
// What one set says, each line with its spoken text and its time filled in.
std::vector<VoiceLine> ReadVoiceLines(const Workbench& bench, const VoiceSet& set);

}  // namespace velmo::bake
