#pragma once

#include <string>

namespace velmo {

// Makes the data folder and keeps every other game out of it. The lock ends with the process, however that
// ends.
class DataFolderLock {
 public:
  // Fails when the folder is in use or cannot be written.
  explicit DataFolderLock(const std::string& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int m_file;
};

}  // namespace velmo
