/*
 * Puts the source folder, a literal fixed at compile time, before a relative path.
 */
#include "support/files.h"

namespace velmo {

std::string SourcePath(const std::string& relative) { return VELMO_SOURCE_FOLDER "/" + relative; }

}  // namespace velmo
