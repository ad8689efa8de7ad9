/*
 * Reads the voice sets and the script of their lines from the content folder. A set's id comes
 * from its file name and a line's time from the group it stands in, so neither is among the fields
 * that Describe lists; both are filled in after parsing.
 */
#include "bake/sound/voice_script.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/error.h"
#include "engine/scene/fields.h"

namespace velmo::bake {
namespace {

constexpr const char* kSets = "content/voices/sets";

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
  fields.Add("speaker", speaker);
  fields.Add("pitch", pitch);
  fields.Add("pace", pace);
  fields.Add("tone", tone);
  fields.Add("range", range);
}

void VoiceLine::Describe(FieldList& fields) {
  fields.Add("name", name);
  fields.Add("set", set);
  fields.Add("english", english);
  fields.Add("chinese", chinese);
  fields.Add("spoken", spoken);
}

std::string VoiceSetPath(int id) { return fmt::format("{}/{}.json", kSets, id); }

std::vector<VoiceSet> ReadVoiceSets(const Workbench& bench) {
  std::vector<VoiceSet> sets;
  for (const std::string& file : bench.List(kSets)) {
    const int id = std::atoi(file.c_str());
    // The path made from the number must give back the file's name, which turns away "01.json",
    // "1a.json" and "1.txt". Zero is refused because in a line it means every set. No two files
    // can then share an id.
    if (id <= 0 || VoiceSetPath(id) != fmt::format("{}/{}", kSets, file))
      Fail("{}/{} should be named after its set's id, as 1.json", kSets, file);
    sets.push_back(ParseFields<VoiceSet>(bench.Read(VoiceSetPath(id))));
    sets.back().id = id;
  }
  // In order of text, 10.json would come before 2.json.
  std::ranges::sort(sets, {}, &VoiceSet::id);
  return sets;
}

std::vector<VoiceLine> ReadVoiceLines(const Workbench& bench, const VoiceSet& set) {
  std::vector<VoiceLine> lines;
  for (LineGroup& group : ParseFields<std::vector<LineGroup>>(bench.Read("content/voices/script.json"))) {
    for (VoiceLine& line : group.lines) {
      if (line.set != 0 && line.set != set.id) continue;
      // A line is spoken as its English text unless the script spells it differently for the
      // voice.
      if (line.spoken.empty()) line.spoken = line.english;
      line.seconds = group.seconds;
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

}  // namespace velmo::bake
