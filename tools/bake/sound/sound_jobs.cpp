#include "bake/sound/sound_jobs.h"

#include <nlohmann/json.hpp>

#include "bake/sound/voice_script.h"
#include "engine/base/json.h"

namespace velmo::bake {
namespace {

constexpr const char* kCode = "tools/bake/sound";
constexpr const char* kVoices = "content/voices";

void BakeSubtitles(Workbench& bench) {
  Json table = Json::array();
  for (const VoiceSet& set : ReadVoiceSets(bench)) {
    for (const VoiceLine& line : ReadVoiceLines(bench, set)) {
      table.push_back({{"coachId", set.id}, {"name", line.name}, {"chinese", line.chinese}, {"english", line.english}});
    }
  }
  bench.WriteResource("Config/Subtitle.json", table.dump());
}

}  // namespace

void AddSoundJobs(Jobs& jobs, const Workbench&) {
  jobs.push_back({"subtitles", {kCode, kVoices}, BakeSubtitles});
}

}  // namespace velmo::bake
