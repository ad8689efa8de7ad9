#include "bake/sound/voice_script.h"

#include "engine/scene/fields.h"

namespace velmo::bake {
namespace {

// Lines for which the game leaves the same time.
struct LineGroup {
  float seconds = 0;
  std::vector<VoiceLine> lines;

  void Describe(FieldList& fields) {
    fields.Add("seconds", seconds);
    fields.Add("lines", lines);
  }
};

}  // namespace

void VoiceSet::Describe(FieldList& fields) {
  fields.Add("id", id);
  fields.Add("speaker", speaker);
  fields.Add("pitch", pitch);
  fields.Add("pace", pace);
}

void VoiceLine::Describe(FieldList& fields) {
  fields.Add("name", name);
  fields.Add("set", set);
  fields.Add("english", english);
  fields.Add("chinese", chinese);
  fields.Add("spoken", spoken);
}

std::vector<VoiceSet> ReadVoiceSets(const Workbench& bench) {
  return ParseFields<std::vector<VoiceSet>>(bench.Read("content/voices/sets.json"));
}

std::vector<VoiceLine> ReadVoiceLines(const Workbench& bench, const VoiceSet& set) {
  std::vector<VoiceLine> lines;
  for (LineGroup& group : ParseFields<std::vector<LineGroup>>(bench.Read("content/voices/script.json"))) {
    for (VoiceLine& line : group.lines) {
      if (line.set != 0 && line.set != set.id) continue;
      if (line.spoken.empty()) line.spoken = line.english;
      line.seconds = group.seconds;
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

}  // namespace velmo::bake
