/*
 * Reads a list of sprites, finds them by name and gets their picture from the texture under the
 * same path.
 */
#include "engine/ui/paint/atlas.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace velmo {

void Atlas::Entry::Describe(FieldList& fields) {
  fields.Add("name", name);
  fields.Add("corner", corner);
  fields.Add("size", size);
  fields.Add("margin", margin);
  fields.Add("radius", radius);
  fields.Add("sliced", sliced);
  fields.Add("hollow", hollow);
}

std::shared_ptr<Atlas> Atlas::Decode(const ResourceFile& file) {
  auto atlas = std::make_shared<Atlas>();
  atlas->m_path = file.path;
  atlas->m_entries = ParseFields<std::vector<Entry>>(file.bytes);
  for (const Entry& entry : atlas->m_entries) {
    // Painter::DrawSprite clamps a texel count between 1 and this size, so a smaller size would
    // cross the bounds.
    if (entry.size.x < 1 || entry.size.y < 1) Fail("\"{}\" has no size", entry.name);
  }
  return atlas;
}

const Atlas::Entry* Atlas::Find(std::string_view name) const {
  // Of entries with the same name, the first wins. The pointer leads into m_entries and lasts no
  // longer than the atlas.
  const auto entry = std::ranges::find(m_entries, name, &Entry::name);
  return entry == m_entries.end() ? nullptr : &*entry;
}

const Image& Atlas::Pixels() const { return Resources().Require<Texture>(m_path)->Pixels(); }

}  // namespace velmo
