/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "engine/base/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/error.h"

namespace velmo {

TemporaryFolder::TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "velmo-XXXXXX") {
  // Replaces the Xs in place, so m_path then holds the real name.
  if (!mkdtemp(m_path.data())) Fail("cannot make {}", m_path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

}  // namespace velmo
