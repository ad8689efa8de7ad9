#pragma once

#include <string>

#include "engine/base/temporary_folder.h"

namespace velmo {

// A file or folder of the checkout.
std::string SourcePath(const std::string& relative);

}  // namespace velmo
