/*
 * Holds an exclusive flock on a file in the data folder from construction to destruction.
 */
#include "app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/base/error.h"

namespace velmo {

DataFolderLock::DataFolderLock(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Fail("cannot make the data folder {}: {}", folder, error.message());
  m_file = open((folder + "/lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (m_file < 0) Fail("cannot write in the data folder {}: {}", folder, std::strerror(errno));
  // LOCK_NB makes a taken lock fail at once instead of waiting.
  if (flock(m_file, LOCK_EX | LOCK_NB) == 0) return;
  // The destructor does not run when a constructor throws, so the file is closed here.
  close(m_file);
  Fail("another game is already running on the data folder {}", folder);
}

DataFolderLock::~DataFolderLock() { close(m_file); }

}  // namespace velmo
