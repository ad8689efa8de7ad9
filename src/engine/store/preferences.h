#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace velmo {

// The player's settings and progress, in "preferences.db" in the data folder. Reads and writes touch only
// memory; a thread of the store's own has every change on disk within a second. Main thread only.
class PreferenceStore {
 public:
  using Value = std::variant<int, float, bool, std::string>;

  PreferenceStore();
  // Flushes.
  ~PreferenceStore();

  // Null when the key holds nothing. Good until the next change.
  const Value* Find(std::string_view key) const;

  // A value of another type counts as missing.
  template <class T>
  T Get(std::string_view key, T otherwise) const {
    const T* const value = std::get_if<T>(Find(key));
    return value ? *value : otherwise;
  }

  void Set(std::string_view key, Value value);
  void Delete(std::string_view key);
  void DeleteAll();

  // Returns when every change has been written, or its writing has failed.
  void Flush();
  // True from a failed write until a later one succeeds: the changes since are only in memory. Any thread.
  bool Failing() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

PreferenceStore& Preferences();

}  // namespace velmo
