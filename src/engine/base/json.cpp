/*
 * Parses JSON text into a value that keeps its keys in order.
 */
#include "engine/base/json.h"

#include <nlohmann/json.hpp>

namespace velmo {

Json ParseJson(std::string_view text) {
  return Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

}  // namespace velmo
