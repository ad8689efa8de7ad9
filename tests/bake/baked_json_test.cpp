#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/file.h"

namespace velmo {
namespace {

// Any reader of JSON, not only the game's, that allows no comments, takes every baked file.
TEST(BakedJson, EveryFileIsStandardJson) {
  const std::string baked = SharedFolder("");
  int checked = 0;
  for (const std::string& file : ListFiles(baked)) {
    if (!file.ends_with(".json")) continue;
    const std::string text = ReadFile(baked + file).value_or("");
    EXPECT_TRUE(nlohmann::json::accept(text, /*ignore_comments=*/false)) << file;
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace velmo
