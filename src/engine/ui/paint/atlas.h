#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace velmo {

class FieldList;

// The sprites of one theme: a list in JSON and a picture under the same path.
class Atlas {
 public:
  struct Entry {
    std::string name;
    // Of the shape, in texels from the picture's top left.
    Vec2 corner{0};
    Vec2 size{0};
    float margin = 0;     // texels around the shape that hold its shadow, which is drawn outside the widget
    float radius = 0;     // of the corners, in units
    bool sliced = false;  // only the part between the corners stretches
    bool hollow = false;  // and that part is clear

    void Describe(FieldList& fields);
  };

  static constexpr float kTexelsPerUnit = 2;
  static constexpr std::string_view kExtensions[] = {".json"};
  static std::shared_ptr<Atlas> Decode(const ResourceFile& file);

  const std::string& Path() const { return m_path; }
  const Entry* Find(std::string_view name) const;
  // Loaded on first use, so that a game that draws nothing never pays for it. Fails when it is missing.
  const Image& Pixels() const;

 private:
  std::string m_path;
  std::vector<Entry> m_entries;
};

}  // namespace velmo
