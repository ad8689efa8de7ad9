/*
 * Reads, lists and replaces files, and locates the program's own folders. ReadFile reports trouble
 * as an empty optional, while ReplaceFile throws an Error.
 */
#include "engine/base/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/error.h"

namespace velmo {

namespace fs = std::filesystem;

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
  return content;
}

void ReplaceFile(const std::string& path, std::string_view content, Readers readers) {
  static std::atomic<unsigned> drafts;
  // The process id and the counter keep the drafts of simultaneous writers apart. The draft lies
  // beside its target, as in "save.json.4711-0.part", because a rename replaces a file in one step
  // only within one file system.
  const std::string draft = fmt::format("{}.{}-{}.part", path, getpid(), drafts++);
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);

  // The draft is private before any content goes in. The stream then opens the existing file and
  // keeps its mode, which the rename carries over.
  if (readers == Readers::Owner) close(creat(draft.c_str(), S_IRUSR | S_IWUSR));
  std::ofstream file(draft, std::ios::binary);
  file.write(content.data(), std::ssize(content));
  // Closing flushes, so a full disk shows in the stream's state before the old file is replaced.
  file.close();
  if (file && std::rename(draft.c_str(), path.c_str()) == 0) return;

  // Taken before the removal, which can change errno.
  const std::string reason = std::strerror(errno);
  fs::remove(draft, ignored);
  Fail("cannot write {}: {}", path, reason);
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ignored;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
    if (entry.is_regular_file(ignored)) files.push_back(entry.path().lexically_relative(folder));
  }
  std::ranges::sort(files);
  return files;
}

bool StaysInFolder(std::string_view relativePath) {
  const fs::path path(relativePath);
  // Whole path parts are compared, so "a..b" passes but "a/../b" does not, though it would end up
  // inside. C calls would cut a path short at a zero byte.
  return path.is_relative() && relativePath.find('\0') == std::string_view::npos &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::string SharedFolder(const std::string& name) { return ProgramFolder() + "/../share/velmo/" + name; }

}  // namespace velmo
