/*
 * Packs all sprites into one picture per theme and writes a JSON list of where each of them lies.
 * A single job covers every theme, and each sprite supplies both its picture and its entry, which
 * Bake moves to the place it was given.
 */
#include "bake/interface/atlas_jobs.h"

#include <algorithm>

#include "bake/interface/sprite_shape.h"
#include "engine/scene/fields.h"

namespace velmo::bake {
namespace {

constexpr const char* kDescription = "content/interface/atlases.json";
constexpr int kWidth = 2048;

struct Atlases {
  std::vector<Theme> themes;
  std::vector<SpriteShape> sprites;

  void Describe(FieldList& fields) {
    fields.Add("themes", themes);
    fields.Add("sprites", sprites);
  }
};

std::string ToJson(const Atlas::Entry& entry) {
  return fmt::format(
      R"({{"name": "{}", "corner": [{}, {}], "size": {}, "margin": {}, "radius": {}, "sliced": {}, "hollow": {}}})",
      entry.name, entry.corner.x, entry.corner.y, entry.size.x, entry.margin, entry.radius, entry.sliced,
      entry.hollow);
}

// Lays the sprites out in rows, in their order.
void Bake(const Theme& theme, const std::vector<SpriteShape>& sprites, Workbench& bench) {
  Image atlas({kWidth, 0});
  glm::ivec2 pen(0);
  std::string list;
  for (const SpriteShape& sprite : sprites) {
    const Image image = sprite.Draw(theme);
    if (image.size.x > kWidth) Fail("\"{}\" is wider than the atlas", sprite.name);
    // A new row starts below the tallest sprite so far. With the pen at 2000, a sprite 100 wide
    // would end at 2100, past 2048, and so wraps.
    if (pen.x + image.size.x > kWidth) pen = {0, atlas.size.y};
    atlas.size.y = std::max(atlas.size.y, pen.y + image.size.y);
    // The width never changes, so growing the list only adds clear rows at the bottom and leaves
    // earlier sprites where they are. It must come before the copy, which writes into those rows.
    atlas.pixels.resize(atlas.size.y * kWidth, Pixel(0));
    for (int y = 0; y < image.size.y; ++y) {
      std::copy_n(&image.pixels[y * image.size.x], image.size.x, &atlas.At(pen.x, pen.y + y));
    }
    Atlas::Entry entry = sprite.Entry();
    // The entry counts from the sprite's own picture, margin included, until the pen is added.
    entry.corner += pen;
    list += (list.empty() ? "" : ",\n") + ToJson(entry);
    pen.x += image.size.x;
  }
  bench.WriteResource(theme.atlas + ".json", "[\n" + list + "\n]\n");
  bench.WriteResource(theme.atlas + ".png", atlas.ToPng());
}

}  // namespace

void AddAtlasJobs(Jobs& jobs) {
  jobs.push_back({"atlases",
                  {kDescription, "tools/bake/interface", "src/engine/ui/paint/atlas.h"},
                  [](Workbench& bench) {
                    const auto atlases = ParseFields<Atlases>(bench.Read(kDescription));
                    for (const Theme& theme : atlases.themes) Bake(theme, atlases.sprites, bench);
                  }});
}

}  // namespace velmo::bake
