/*
 * Turns cross-sections along an axis into a distance-like field that is negative inside. A query
 * blends the given sections into the one at its place, measures the gap to that outline, corrects
 * it for taper, cuts it off at both ends and melts in the lumps. The constructor checks the shape
 * of the list, and the later steps rely on that.
 */
#include "bake/figure/limb.h"

#include "engine/scene/fields.h"

namespace velmo::bake {

void Limb::Description::Describe(FieldList& fields) {
  fields.Add("axis", axis);
  fields.Add("sections", sections);
  fields.Add("squareness", squareness);
  fields.Add("lumps", lumps);
  fields.Add("blend", blend);
}

Limb::Limb(const Description& description) : m_description(description), m_lumps(description.lumps) {
  if (description.sections.size() < 2) Fail("a limb needs two sections");
  for (const std::vector<float>& section : description.sections) {
    if (section.size() != 5) Fail("a section is five numbers");
    m_places.push_back(section[0]);
    m_extents.emplace_back(section[1], section[2], section[3], section[4]);
  }
}

Vec4 Limb::ExtentAt(float along) const {
  const int last = m_places.size() - 1;
  // Only the inner places are searched, so i stays between 0 and last - 1: with places 0, 1, 3, a
  // query at 5 gives 1 and one at -2 gives 0.
  const int i = std::upper_bound(m_places.begin() + 1, m_places.end() - 1, along) - m_places.begin() - 1;
  const float span = m_places[i + 1] - m_places[i];
  const auto tangent = [&](int key) {
    const int before = std::max(key - 1, 0);
    const int after = std::min(key + 1, last);
    return (m_extents[after] - m_extents[before]) * (span / (m_places[after] - m_places[before]));
  };
  const float t = std::clamp((along - m_places[i]) / span, 0.0f, 1.0f);
  return glm::mix(m_extents[i], m_extents[i + 1], Ramp(0, 1, t)) +
         t * (1 - t) * (tangent(i) * (1 - t) - tangent(i + 1) * t);
}

float Limb::AcrossDistance(Vec2 across, float along) const {
  const Vec4 extent = ExtentAt(along);
  const Vec2 radii = Vec2(extent.y - extent.x, extent.w - extent.z) / 2.0f;
  const Vec2 scaled = (across - Vec2(extent.x, extent.z)) / radii - 1.0f + 1e-5f;
  const float round = glm::length(scaled);
  const float level = glm::mix(round, std::sqrt(glm::length(scaled * scaled)), m_description.squareness);
  // Dividing by how fast the scaled radius grows turns it back into a length: with radii of 0.1
  // and a point 0.2 from the middle, round is 2 and the result is (2 - 1) * 2 / 20 = 0.1.
  return (level - 1) * round / glm::length(scaled / radii);
}

float Limb::operator()(Vec3 point) const {
  constexpr float kStep = 0.008f;
  constexpr float kEndRounding = 0.015f;
  const int axis = m_description.axis;
  const float along = point[axis];
  const Vec2 across(point[axis == 0 ? 1 : 0], point[axis == 2 ? 1 : 2]);
  const float before = AcrossDistance(across, along - kStep / 2);
  const float after = AcrossDistance(across, along + kStep / 2);
  // On a taper the gap straight across is longer than the shortest one, so a slope of 0.75 divides
  // it by 1.25.
  const float side = (before + after) / 2 / glm::length(Vec2(1, (after - before) / kStep));
  const float ends = std::max(m_places.front() - along, along - m_places.back());
  return SmoothMin(SmoothMax(side, ends, kEndRounding), m_lumps(point), m_description.blend);
}

}  // namespace velmo::bake
