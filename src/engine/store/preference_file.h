#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace velmo {

// The SQLite file behind the preferences, in which every value is sealed under its name. The key lies in the
// same file: it obscures, and shows tampering, but keeps no secret. One thread at a time.
class PreferenceFile {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;
  using Changes = std::map<std::string, std::optional<std::string>>;  // no value: deleted

  // The file is made by the first write.
  explicit PreferenceFile(std::string path) : m_path(std::move(path)) {}

  // Leaves out, and logs, what has been tampered with. A file that cannot be read is set aside.
  Values Read();
  // All of them or, failing, none.
  void Write(const Changes& changes);

 private:
  struct Close {
    void operator()(sqlite3* database) const;
  };

  void Open();
  void LoadKey();
  Values ReadValues();
  void SetAside(const std::string& reason);

  std::string m_path;
  std::unique_ptr<sqlite3, Close> m_database;
  std::string m_key;
  bool m_inTheWay = false;  // unreadable, and could not be moved
};

}  // namespace velmo
