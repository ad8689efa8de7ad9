/*
 * Turns a described region into functions on a vertex that are negative where their condition
 * holds. A range gives two of them, an outline gives a signed distance to a rounded polygon, and a
 * facing gives a scaled cosine. The functions hold copies of what they read, so the area does not
 * depend on the Region staying alive.
 */
#include "bake/figure/region.h"

namespace velmo::bake {
namespace {

using Outline = std::vector<Vec2>;
using Vertex = Cloth::Vertex;

// Cuts the corners twice, with new points at a quarter and three quarters of every edge, so 4
// corners become 16. Between two equal corners both new points fall on the corner itself, which
// keeps it sharp. The last step drops such neighbouring duplicates.
Outline Rounded(Outline outline) {
  for (int round = 0; round < 2; ++round) {
    const Outline corners = std::exchange(outline, {});
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vec2 next = corners[(i + 1) % corners.size()];
      outline.insert(outline.end(), {glm::mix(corners[i], next, 0.25f), glm::mix(corners[i], next, 0.75f)});
    }
  }
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  return outline;
}

// The sign comes from counting edge crossings, and the size is capped at 1. The outline must not
// be empty, as back() is read at once.
float OutlineDistance(const Outline& outline, Vec2 point) {
  float nearest = 1;
  bool inside = false;
  for (Vec2 from = outline.back(); const Vec2 to : outline) {
    const Vec2 edge = to - from;
    const Vec2 offset = point - from;
    const Vec2 gap =
        offset - edge * std::clamp(glm::dot(offset, edge) / (glm::dot(edge, edge) + 1e-12f), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::dot(gap, gap));
    if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
    from = to;
  }
  return std::sqrt(nearest) * (inside ? -1 : 1);
}

void AddLimits(Cloth::Area& area, std::optional<Vec2> range, const Cloth::Border& measure) {
  if (!range) return;
  area.push_back([=](const Vertex& vertex) { return range->x - measure(vertex); });
  area.push_back([=](const Vertex& vertex) { return measure(vertex) - range->y; });
}

}  // namespace

void Region::Describe(FieldList& fields) {
  fields.Add("x", x);
  fields.Add("y", y);
  fields.Add("z", z);
  fields.Add("slope", slope);
  fields.Add("front", front);
  fields.Add("back", back);
  fields.Add("side", side);
  fields.Add("facing", facing);
  fields.Add("hem", hem);
  fields.Add("lopsided", lopsided);
}

Cloth::Area Region::ToArea(const Cloth::Area& garment) const {
  const auto across = [lopsided = lopsided](const Vertex& vertex) {
    return lopsided ? vertex.rest.x : std::abs(vertex.rest.x);
  };
  Cloth::Area area;
  AddLimits(area, x, across);
  AddLimits(area, y, [=, slope = slope](const Vertex& vertex) {
    return vertex.rest.y - glm::dot(slope, Vec2(across(vertex), vertex.rest.z));
  });
  AddLimits(area, z, [](const Vertex& vertex) { return vertex.rest.z; });
  AddLimits(area, hem, [=](const Vertex& vertex) { return -Level(garment, vertex); });
  if (!front.empty()) {
    area.push_back([=, before = Rounded(front), behind = Rounded(back)](const Vertex& vertex) {
      const Vec2 point(across(vertex), vertex.rest.y);
      // The share rises from 0 at z = 0.02 to 1 at z = -0.05, which blends the two outlines over
      // the sides. Without a back outline it stays 0, and the front one counts right through the
      // figure.
      const float share = behind.empty() ? 0 : Ramp(0.02f, -0.05f, vertex.rest.z);
      return Lerp(share < 1 ? OutlineDistance(before, point) : 0,
                  share > 0 ? OutlineDistance(behind, point) : 0, share);
    });
  }
  if (!side.empty()) {
    area.push_back([outline = Rounded(side)](const Vertex& vertex) {
      return OutlineDistance(outline, {vertex.rest.z, vertex.rest.y});
    });
  }
  if (facing) {
    constexpr float kLimbRadius = 0.05f;  // turns a cosine into something like a distance
    area.push_back([way = glm::normalize(*facing)](const Vertex& vertex) {
      // A normal 60 degrees off gives -0.025, still inside, and one past 90 degrees is outside.
      // Mirroring lets one direction serve both sides.
      return -kLimbRadius *
             glm::dot(way, vertex.rest.x < 0 ? Mirrored(vertex.restNormal) : vertex.restNormal);
    });
  }
  return area;
}

}  // namespace velmo::bake
