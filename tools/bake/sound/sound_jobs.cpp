/*
 * Lists the bake jobs for sound: one for the subtitle table, one for each voice set and one for
 * each score. Each job names the paths it depends on beside the function that does the work, so a
 * function that comes to read another path needs it in that list too. Adding the jobs reads the
 * sets but speaks and plays nothing.
 */
#include "bake/sound/sound_jobs.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "bake/sound/orchestra.h"
#include "bake/sound/speech.h"
#include "engine/base/json.h"

namespace velmo::bake {
namespace {

constexpr const char* kCode = "tools/bake/sound";
constexpr const char* kVoices = "content/voices";
constexpr const char* kScript = "content/voices/script.json";

void BakeSubtitles(Workbench& bench) {
  Json table = Json::array();
  for (const VoiceSet& set : ReadVoiceSets(bench)) {
    // A line meant for every set gets a row under each set's id.
    for (const VoiceLine& line : ReadVoiceLines(bench, set)) {
      table.push_back(
          {{"coachId", set.id}, {"name", line.name}, {"chinese", line.chinese}, {"english", line.english}});
    }
  }
  bench.WriteResource("Config/Subtitle.json", table.dump());
}

// A job for each set, which reads no other set. Each line sounds the same whatever the lines before it: a
// line that changes changes its own file alone.
Job VoiceJob(const VoiceSet& set, const VoiceRuntime& runtime) {
  return {fmt::format("voices/CoachRole{}", set.id),
          {kCode, kScript, VoiceSetPath(set.id)},
          [=](Workbench& bench) {
            Speaker speaker(runtime, set.speaker);
            for (const VoiceLine& line : ReadVoiceLines(bench, set)) {
              bench.WriteResource(fmt::format("Sounds/CoachRole{}/{}.ogg", set.id, line.name),
                                  EncodeSpeech(Speak(line, set, speaker)));
            }
          }};
}

Job ScoreJob(const std::string& file) {
  const std::string source = "content/scores/" + file;
  // "theme.json" gives the job "Sounds/theme", which writes "Sounds/theme.ogg".
  const std::string sound = "Sounds/" + file.substr(0, file.rfind('.'));
  return {sound, {kCode, source}, [=](Workbench& bench) {
            bench.WriteResource(sound + ".ogg", Perform(Score::Parse(bench.Read(source))).Encode());
          }};
}

}  // namespace

void AddSoundJobs(Jobs& jobs, const Workbench& bench, const VoiceRuntime& voices) {
  jobs.push_back({"subtitles", {kCode, kVoices}, BakeSubtitles});
  for (const VoiceSet& set : ReadVoiceSets(bench)) jobs.push_back(VoiceJob(set, voices));
  for (const std::string& file : bench.List("content/scores")) {
    // The folder may hold other files, such as its README.
    if (file.ends_with(".json")) jobs.push_back(ScoreJob(file));
  }
}

}  // namespace velmo::bake
