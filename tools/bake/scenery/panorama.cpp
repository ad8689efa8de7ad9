/*
 * Draws triangles into a picture of the view from the origin, with a nearness for each pixel to
 * settle what is in front. Canvas first fills the rows with the sky, Paint projects an assembly's
 * corners, and Fill colours the pixels inside each triangle. Colours are used as they come, so any
 * lighting has to be done before.
 */
#include "bake/scenery/panorama.h"

#include <glm/gtc/quaternion.hpp>

namespace velmo::bake {
namespace {

constexpr int kOversampling = 2;
constexpr glm::ivec2 kSize{2048 * kOversampling, 1024 * kOversampling};

struct Corner {
  Vec2 place;  // in pixels from the top left
  float nearness;
  Color color;
};

float Area(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

class Canvas {
 public:
  explicit Canvas(const std::vector<Color>& sky) {
    for (int y = 0; y < kSize.y; ++y)
      std::fill_n(&image.At(0, y), kSize.x, ToPixel(ShadeAt(sky, 1.0f * y / kSize.y)));
  }

  void Paint(const Assembly& assembly, Quat turn) {
    const auto corner = [&](std::size_t index) {
      const std::uint32_t vertex = assembly.surface.indices[index];
      const Vec3 point = turn * assembly.surface.positions[vertex];
      // A point with x = z lands on the right edge, 45 degrees out. The point (1, 0.5, 2) goes to
      // (3072, 512) of 4096 by 2048.
      const Vec2 place =
          (Vec2(kSize) + Vec2(point.x, -point.y) / point.z * static_cast<float>(kSize.x)) / 2.0f;
      return Corner{place, 1 / point.z, assembly.colors[vertex]};
    };
    for (std::size_t i = 0; i < assembly.surface.indices.size(); i += 3)
      Fill(corner(i), corner(i + 1), corner(i + 2));
  }

  Image image{kSize};

 private:
  void Fill(const Corner& a, const Corner& b, const Corner& c) {
    const Vec3 nearness{a.nearness, b.nearness, c.nearness};
    const float area = Area(a.place, b.place, c.place);
    const bool ahead = glm::all(glm::greaterThan(nearness, Vec3(0)) && glm::lessThan(nearness, Vec3(1)));
    // A triangle with a corner behind the viewer or within a metre is dropped whole. An area of 0
    // or less means it is seen from behind or edge on, and 0 must not reach the division below.
    if (!ahead || area <= 0) return;
    const glm::ivec2 low = glm::max(glm::min(a.place, glm::min(b.place, c.place)), 0.0f);
    const glm::ivec2 high = glm::min(glm::max(a.place, glm::max(b.place, c.place)), Vec2(kSize - 1));
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 p = Vec2(x, y) + 0.5f;
        const Vec3 share =
            Vec3(Area(p, b.place, c.place), Area(a.place, p, c.place), Area(a.place, b.place, p)) / area;
        float& nearest = m_nearness[y * kSize.x + x];
        if (share.x < 0 || share.y < 0 || share.z < 0 || glm::dot(share, nearness) < nearest) continue;
        nearest = glm::dot(share, nearness);
        image.At(x, y) = ToPixel(a.color * share.x + b.color * share.y + c.color * share.z);
      }
    }
  }

  // One over the depth, which changes evenly across the screen. It starts at 0, endlessly far, so
  // whatever is painted covers the sky.
  std::vector<float> m_nearness = std::vector<float>(kSize.x * kSize.y);
};

}  // namespace

Image PaintPanorama(const std::vector<Assembly>& quarter, const std::vector<Color>& sky) {
  Canvas canvas(sky);
  for (const Assembly& assembly : quarter) {
    // The quarters to the left and right are drawn too, since what they hold may reach into this
    // view.
    for (const float turn : {-90, 0, 90}) canvas.Paint(assembly, AngleAxis(turn, kUp));
  }
  return canvas.image.Shrunk(kOversampling);
}

}  // namespace velmo::bake
