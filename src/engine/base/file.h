#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

bool FileExists(const std::string& path);

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

enum class Readers { Anyone, Owner };

// A reader, or a kill at any moment, finds the old content or the new, never a part. Makes the folders on the
// way; fails with the path and the reason.
void ReplaceFile(const std::string& path, std::string_view content, Readers readers = Readers::Anyone);

// The files below a folder, relative to it and sorted; none when there is no such folder.
std::vector<std::string> ListFiles(const std::string& folder);

// Whether a path stays below any folder that it is appended to.
bool StaysInFolder(std::string_view relativePath);

// Where the running program's file is.
std::string ProgramFolder();
// Beside the running program: ../share/velmo/<name>.
std::string SharedFolder(const std::string& name);

}  // namespace velmo
