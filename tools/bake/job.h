#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::bake {

// What a running job reads from and writes to.
class Workbench {
 public:
  Workbench(std::string sourceFolder, std::string outputFolder)
      : m_source(std::move(sourceFolder)), m_output(std::move(outputFolder)) {}

  // A file of the checkout, such as "content/tables/Coach.json"; fails when it cannot be read.
  std::string Read(const std::string& path) const;
  // The files below a folder of the checkout, relative to that folder and sorted.
  std::vector<std::string> List(const std::string& folder) const;

  // `path` is a resource path with its extension.
  void WriteResource(const std::string& path, std::string_view bytes) { Write("resources/" + path, bytes); }
  void WritePackaged(const std::string& name, std::string_view bytes) { Write("packaged/" + name, bytes); }
  void Write(const std::string& path, std::string_view bytes);

  const std::string& OutputFolder() const { return m_output; }
  const std::vector<std::string>& Written() const { return m_written; }

 private:
  std::string m_source;
  std::string m_output;
  std::vector<std::string> m_written;
};

// Jobs of one stage run side by side, each on one thread; the next stage may load what they have baked.
enum class Stage { Assets, Pictures };

struct Job {
  std::string name;  // unique
  // The files and folders of the checkout that decide the result, the job's own code among them. The job runs
  // again when one of them changes.
  std::vector<std::string> inputs;
  std::function<void(Workbench&)> run;
  Stage stage = Stage::Assets;
};

using Jobs = std::vector<Job>;

struct VoiceRuntime;

// Every job there is. The workbench is for reading the lists that jobs are made from.
Jobs AllJobs(const Workbench& bench, const VoiceRuntime& voices);

}  // namespace velmo::bake
