#pragma once

#include "bake/geometry/field.h"

namespace velmo::bake {

// A form drawn as cross-sections along an axis, with lumps on it. Usable as a Field.
class Limb {
 public:
  struct Description {
    int axis = 1;
    // Each is its place on the axis, rising, then from where to where it reaches along the other two.
    std::vector<std::vector<float>> sections;
    float squareness = 0;  // 0 for ellipses, 1 for rounded boxes
    std::vector<Lump> lumps;
    float blend = 0.02f;  // of the lumps with the sections

    void Describe(FieldList& fields);
  };

  explicit Limb(const Description& description);

  float operator()(Vec3 point) const;

 private:
  Vec4 ExtentAt(float along) const;
  float AcrossDistance(Vec2 across, float along) const;

  Description m_description;
  std::vector<float> m_places;
  std::vector<Vec4> m_extents;
  Sculpture m_lumps;
};

}  // namespace velmo::bake
