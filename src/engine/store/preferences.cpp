/*
 * Answers reads from a map in memory and has a Writer carry the changes to the PreferenceFile
 * behind it. Set and the deletions change the map and queue the encoded change, which the Writer's
 * thread picks up, lets others join and writes as one batch. A batch that fails returns to the
 * queue. The map is used without a lock, by the caller's thread alone; the queue and the file have
 * a mutex each.
 */
#include "engine/store/preferences.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/store/preference_file.h"

namespace velmo {
namespace {

using Value = PreferenceStore::Value;

// Changes that come this close together reach the disk together.
constexpr std::chrono::milliseconds kGatheringTime{250};

// A value is stored as the index of its type, then its bytes.
std::string Encode(const Value& value) {
  const auto bytes = []<class T>(const T& held) {
    if constexpr (std::is_same_v<T, std::string>) {
      return held;
    } else {
      return std::string(reinterpret_cast<const char*>(&held), sizeof held);
    }
  };
  // The int 5 becomes the bytes 0, 5, 0, 0, 0 on a little-endian machine with a four-byte int. The
  // first is its place in the variant, so reordering the variant's types would change what stored
  // values mean.
  return static_cast<char>(value.index()) + std::visit(bytes, value);
}

template <class T>
T DecodeAs(std::string_view bytes) {
  T value{};
  // Bytes that are missing stay zero and surplus ones are ignored, so a value of the wrong length
  // cannot make this read or write out of bounds.
  std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
  return value;
}

Value Decode(std::string_view stored) {
  if (stored.empty()) return std::string();
  const std::string_view bytes = stored.substr(1);
  switch (stored.front()) {
    case 0:
      return DecodeAs<int>(bytes);
    case 1:
      return DecodeAs<float>(bytes);
    case 2:
      // Read as a char, because a bool holding a byte other than 0 or 1 is undefined behaviour.
      return DecodeAs<char>(bytes) != 0;
    default:
      return std::string(bytes);
  }
}

// Carries changes to the file, behind the frame.
class Writer {
 public:
  explicit Writer(PreferenceFile& file) : m_file(file) {}
  ~Writer() {
    // Assigning an empty jthread asks the running one to stop and joins it. Run ends without a
    // last flush, so what is still queued is written below.
    m_thread = {};
    Flush();
  }

  void Add(std::string_view key, std::optional<std::string> value) {
    const std::scoped_lock lock(m_changesMutex);
    // A newer change replaces a queued one, so a batch has at most one for each key.
    m_changes.insert_or_assign(std::string(key), std::move(value));
    if (!m_thread.joinable()) m_thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    m_changed.notify_one();
  }

  void Flush() {
    // Held during the write, so a Flush called while the thread is writing waits for that batch as
    // well.
    const std::scoped_lock fileLock(m_fileMutex);
    std::unique_lock lock(m_changesMutex);
    PreferenceFile::Changes changes = std::exchange(m_changes, {});
    // Add must not wait for the disk, so the queue is free again before the write begins.
    lock.unlock();
    if (changes.empty() || Write(changes)) return;
    lock.lock();
    m_changes.merge(changes);  // to be tried again; what has changed since then wins
  }

  bool Failing() const { return m_failing; }

 private:
  void Run(const std::stop_token& stop) {
    while (AwaitChanges(stop)) Flush();
  }

  bool AwaitChanges(const std::stop_token& stop) {
    std::unique_lock lock(m_changesMutex);
    m_changed.wait(lock, stop, [this] { return !m_changes.empty(); });
    // The condition is never true, so only a stop cuts this wait short. It also spaces out the
    // retries after a failed write, when the queue is not empty.
    m_changed.wait_for(lock, stop, kGatheringTime, [] { return false; });
    return !stop.stop_requested();
  }

  bool Write(const PreferenceFile::Changes& changes) {
    try {
      m_file.Write(changes);
      m_failing = false;
    } catch (const Error& error) {
      // Only the first failure in a row is logged.
      if (!m_failing.exchange(true)) Log::Error("{}", error.what());
    }
    return !m_failing;
  }

  std::mutex m_fileMutex;  // taken first
  PreferenceFile& m_file;
  std::atomic<bool> m_failing = false;

  std::mutex m_changesMutex;
  PreferenceFile::Changes m_changes;
  std::condition_variable_any m_changed;

  std::jthread m_thread;
};

}  // namespace

struct PreferenceStore::State {
  // The writer is declared after the file and so destroyed before it: its last flush still needs
  // the file.
  std::map<std::string, Value, std::less<>> values;
  PreferenceFile file{Engine::Current().Settings().dataFolder + "/preferences.db"};
  Writer writer{file};
};

PreferenceStore& Preferences() { return Service<PreferenceStore>(); }

PreferenceStore::PreferenceStore() : m_state(std::make_unique<State>()) {
  // Fills the map directly, as Set would queue every value for writing again.
  for (const auto& [key, stored] : m_state->file.Read()) m_state->values.emplace(key, Decode(stored));
}

PreferenceStore::~PreferenceStore() = default;

const Value* PreferenceStore::Find(std::string_view key) const {
  const auto found = m_state->values.find(key);
  return found == m_state->values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
  // Variants of different types are unequal, so the int 1 replaces the float 1.
  if (const Value* const held = Find(key); held && *held == value) return;
  m_state->writer.Add(key, Encode(value));
  m_state->values.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::Delete(std::string_view key) {
  if (m_state->values.erase(std::string(key))) m_state->writer.Add(key, std::nullopt);
}

void PreferenceStore::DeleteAll() {
  for (const auto& [key, value] : std::exchange(m_state->values, {})) m_state->writer.Add(key, std::nullopt);
}

void PreferenceStore::Flush() { m_state->writer.Flush(); }

bool PreferenceStore::Failing() const { return m_state->writer.Failing(); }

}  // namespace velmo
