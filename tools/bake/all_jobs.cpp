/*
 * Collects the bake's jobs in one list. Those for plain content are made here, one per folder; the
 * other kinds are added by their own functions. A copy job lists and reads its files through the
 * bench only when it runs, and passes each through Baked on the way.
 */
#include <nlohmann/json.hpp>

#include "bake/figure/figure_jobs.h"
#include "bake/head/head_jobs.h"
#include "bake/interface/atlas_jobs.h"
#include "bake/job.h"
#include "bake/motion/motion_jobs.h"
#include "bake/pictures/picture_jobs.h"
#include "bake/scenery/scenery_jobs.h"
#include "bake/sound/sound_jobs.h"
#include "engine/base/error.h"
#include "engine/base/json.h"

namespace velmo::bake {
namespace {

// The comments of a JSON source stay in content/: what is baked is standard JSON, in the same order.
std::string Baked(const std::string& file, std::string text) {
  // Shaders and other files that are not JSON are copied unchanged.
  if (!file.ends_with(".json")) return text;
  try {
    // Parsing and writing anew drops the comments and indents by one tab a level.
    return ParseJson(text).dump(1, '\t') + "\n";
  } catch (const std::exception& error) {
    // The parser knows only the text, so the file's name is added here.
    Fail("{}: {}", file, error.what());
  }
}

// Content that the game reads as it is written.
void AddCopyJobs(Jobs& jobs) {
  // Targets end in a slash because the file name is appended directly: "a.json" in content/texts
  // becomes "resources/UILabel/a.json".
  constexpr std::pair<const char*, const char*> kFolders[] = {
      {"content/tables", "resources/Config/"},     {"content/texts", "resources/UILabel/"},
      {"content/templates", "resources/Prefabs/"}, {"content/materials", "resources/Material/"},
      {"content/shaders", "resources/Shaders/"},   {"content/packaged", "packaged/"},
  };
  for (const auto& folders : kFolders) {
    // Strings of their own, which the job captures by value, as it outlives this loop.
    const std::string from = folders.first;
    const std::string to = folders.second;
    jobs.push_back({from, {from, "tools/bake/all_jobs.cpp"}, [=](Workbench& bench) {
                      for (const std::string& file : bench.List(from))
                        bench.Write(to + file, Baked(file, bench.Read(from + "/" + file)));
                    }});
  }
}

}  // namespace

Jobs AllJobs(const Workbench& bench, const VoiceRuntime& voices) {
  Jobs jobs;
  AddCopyJobs(jobs);
  AddFigureJobs(jobs, bench);
  AddAtlasJobs(jobs);
  AddHeadJobs(jobs, bench);
  AddSoundJobs(jobs, bench, voices);
  AddSceneryJobs(jobs);
  AddMotionJobs(jobs);
  AddPictureJobs(jobs, bench);
  return jobs;
}

}  // namespace velmo::bake
