/*
 * Works out which jobs are stale, runs them on worker threads and keeps a ledger of what each one
 * made. The constructor compares fingerprints with the ledger in the output folder; Run then takes
 * the stale jobs stage by stage, writes the ledger back and deletes files that no record lists.
 * Fingerprints are hashed on one thread before the workers start, so just the ledger and the
 * finished count need the mutex. If a cache folder is set, it is asked for the fingerprint before
 * a job runs.
 */
#include "bake/bakery.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/base/file.h"
#include "engine/base/log.h"

namespace velmo::bake {
namespace {

namespace fs = std::filesystem;

// What one job last made, and from what.
struct Record {
  std::string fingerprint;
  std::vector<std::string> files;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, fingerprint, files)

class Bakery {
 public:
  // A missing or malformed ledger parses to a discarded value that contains nothing, so its jobs
  // are stale: an empty fingerprint cannot equal sixteen hex digits. Records are carried over
  // before the name filter, so jobs it leaves out keep their files, while records of jobs no
  // longer listed are dropped. m_stale points into `jobs`.
  Bakery(const Jobs& jobs, const BakeSettings& settings) : m_settings(settings) {
    const auto ledger = nlohmann::json::parse(ReadFile(LedgerPath()).value_or(""), nullptr, false);
    for (const Job& job : jobs) {
      if (ledger.contains(job.name)) ledger[job.name].get_to(m_ledger[job.name]);
      if (job.name.find(settings.only) == std::string::npos) continue;
      const std::string fingerprint = Fingerprint(job);
      if (!IsFresh(m_ledger[job.name], fingerprint)) m_stale.push_back({&job, fingerprint});
    }
  }

  bool Run() {
    for (const Stage stage : {Stage::Assets, Stage::Pictures}) {
      if (!m_failed) RunStage(stage);
    }
    // Written after a failure too, so that jobs which succeeded are not repeated. Jobs of a
    // skipped stage keep their old fingerprint and stay stale.
    ReplaceFile(LedgerPath(), nlohmann::json(m_ledger).dump(1));
    RemoveOrphans();
    return !m_failed;
  }

 private:
  struct StaleJob {
    const Job* job;
    std::string fingerprint;
  };

  std::string LedgerPath() const { return m_settings.outputFolder + "/baked.json"; }

  std::size_t HashOf(const std::string& input) {
    const auto [known, isNew] = m_inputHashes.try_emplace(input);
    // An input that cannot be read hashes like an empty one. For a folder, the file names are
    // hashed along with the contents, so a rename counts as a change.
    if (isNew) {
      const std::string path = m_settings.sourceFolder + "/" + input;
      std::string content = ReadFile(path).value_or("");
      for (const std::string& file : ListFiles(path))
        content += file + ReadFile(path + "/" + file).value_or("");
      known->second = std::hash<std::string>()(content);
    }
    return known->second;
  }

  std::string Fingerprint(const Job& job) {
    std::string all = job.name;
    for (const std::string& input : job.inputs) all += fmt::format(" {}", HashOf(input));
    return fmt::format("{:016x}", std::hash<std::string>()(all));
  }

  bool IsFresh(const Record& record, const std::string& fingerprint) const {
    return record.fingerprint == fingerprint &&
           std::ranges::all_of(record.files, [&](const std::string& file) {
             return FileExists(m_settings.outputFolder + "/" + file);
           });
  }

  void RunStage(Stage stage) {
    // Declared before the workers, which use it until the vector's destructor joins them. That
    // join also ends one stage before the next begins.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (int i = 0; i < m_settings.threads; ++i) {
      workers.emplace_back([&] {
        for (std::size_t index; (index = next++) < m_stale.size();) {
          if (m_stale[index].job->stage == stage) RunJob(m_stale[index]);
        }
      });
    }
  }

  void RunJob(const StaleJob& stale) {
    const auto begun = std::chrono::steady_clock::now();
    Workbench bench(m_settings.sourceFolder, m_settings.outputFolder);
    std::string fingerprint = stale.fingerprint;
    try {
      m_settings.cacheFolder.empty() ? stale.job->run(bench) : RunThroughCache(stale, bench);
    } catch (const std::exception& error) {
      Log::Error("baking {}: {}", stale.job->name, error.what());
      // Makes the job stale again next time, while the files it did write stay on record.
      fingerprint.clear();
      m_failed = true;
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - begun;

    const std::scoped_lock lock(m_mutex);
    m_ledger[stale.job->name] = {fingerprint, bench.Written()};
    fmt::print("[{}/{}] Baking {} ({:.1f} s)\n", ++m_finished, m_stale.size(), stale.job->name,
               taken.count());
    std::fflush(stdout);
  }

  // An entry of the cache is one file, so it is there whole or not at all.
  void RunThroughCache(const StaleJob& stale, Workbench& bench) const {
    const std::string entry = m_settings.cacheFolder + "/" + stale.fingerprint;
    if (const std::optional<std::string> cached = ReadFile(entry)) {
      const auto files = nlohmann::json::from_cbor(*cached);
      // Going through the bench lets the ledger list these files as if the job had run.
      for (const auto& [file, content] : files.items())
        bench.Write(file, content.get_ref<const std::string&>());
      return;
    }
    stale.job->run(bench);
    auto files = nlohmann::json::object();
    for (const std::string& file : bench.Written())
      files[file] = ReadFile(bench.OutputFolder() + "/" + file).value();
    std::string packed;
    // CBOR strings hold raw bytes, whereas dump() throws on text that is not UTF-8.
    nlohmann::json::to_cbor(files, packed);
    ReplaceFile(entry, packed);
  }

  void RemoveOrphans() const {
    std::set<std::string> wanted;
    for (const auto& [name, record] : m_ledger) wanted.insert(record.files.begin(), record.files.end());
    for (const std::string folder : {"resources/", "packaged/"}) {
      for (const std::string& file : ListFiles(m_settings.outputFolder + "/" + folder)) {
        if (!wanted.contains(folder + file)) fs::remove(m_settings.outputFolder + "/" + folder + file);
      }
    }
  }

  const BakeSettings& m_settings;
  std::map<std::string, std::size_t> m_inputHashes;
  std::vector<StaleJob> m_stale;
  std::atomic<bool> m_failed = false;

  std::mutex m_mutex;  // guards the two below while jobs run
  std::map<std::string, Record> m_ledger;
  std::size_t m_finished = 0;
};

}  // namespace

bool Bake(const Jobs& jobs, const BakeSettings& settings) { return Bakery(jobs, settings).Run(); }

}  // namespace velmo::bake
