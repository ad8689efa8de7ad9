/*
 * Resolves every path against the checkout for reading and the output folder for writing.
 */
#include "bake/job.h"

#include "engine/base/error.h"
#include "engine/base/file.h"

namespace velmo::bake {

std::string Workbench::Read(const std::string& path) const {
  std::optional<std::string> content = ReadFile(m_source + "/" + path);
  if (!content) Fail("cannot read {}", path);
  return std::move(*content);
}

std::vector<std::string> Workbench::List(const std::string& folder) const {
  return ListFiles(m_source + "/" + folder);
}

void Workbench::Write(const std::string& path, std::string_view bytes) {
  ReplaceFile(m_output + "/" + path, bytes);
  // Noted after the file is replaced, so a write that throws leaves no entry.
  m_written.push_back(path);
}

}  // namespace velmo::bake
