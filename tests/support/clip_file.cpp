/*
 * Builds a binary glTF in memory: a header, a JSON chunk that describes the animation, and a chunk
 * with its floats.
 */
#include "support/clip_file.h"

#include <fmt/core.h>

namespace velmo {

std::string ClipFile(std::string_view channel, float seconds, std::vector<float> values) {
  // Taken before the times are added: six values are two keys of three, a VEC3.
  const std::size_t width = values.size() / 2;
  // The two key times take the first 8 bytes, hence the second accessor's byteOffset.
  values.insert(values.begin(), {0, seconds});
  const std::string numbers(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(float));
  std::string json = fmt::format(
      R"({{"asset": {{"version": "2.0"}}, "nodes": [{{"name": "Hip"}}], "buffers": [{{"byteLength": {0}}}],
          "bufferViews": [{{"buffer": 0, "byteLength": {0}}}],
          "accessors": [{{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"}},
                        {{"bufferView": 0, "byteOffset": 8, "componentType": 5126, "count": 2, "type": "VEC{1}"}}],
          "animations": [{{"samplers": [{{"input": 0, "output": 1}}],
                           "channels": [{{"sampler": 0, "target": {{"node": 0, "path": "{2}"}}}}]}}]}})",
      numbers.size(), width, channel);
  // Chunks must end on a multiple of four: 401 bytes become 404, filled with spaces.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
  // 28 is the 12-byte file header and two chunk headers of 8.
  return "glTF" + word(2) + word(28 + json.size() + numbers.size()) + word(json.size()) + "JSON" + json +
         word(numbers.size()) + std::string("BIN\0", 4) + numbers;
}

}  // namespace velmo
