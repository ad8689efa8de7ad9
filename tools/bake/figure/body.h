#pragma once

#include "bake/figure/catalog.h"
#include "bake/figure/limb.h"
#include "bake/figure/stance.h"

namespace velmo::bake {

// The right side of a figure, each limb in the space of its joint. The left side is its mirror image.
struct Build {
  std::optional<Limb::Description> trunk, arm, leg, foot;
  // A shell encloses the skin, keeping at least this far from it; or else another shell; or stands alone.
  float grow = 0;
  std::string over;

  void Describe(FieldList& fields);
};

struct BodyDescription {
  Build skin;
  float fingerRadius = 0.008f;
  Catalog<Build> shells;  // the surfaces from which garments are cut

  void Describe(FieldList& fields);
};

inline constexpr const char* kFingers[] = {"thumb", "index", "middle", "ring", "little"};

// A woman's or a man's body in the stance, as fields and as meshes.
class Body {
 public:
  // A finger's three joints and its tip.
  using Finger = std::array<Vec3, 4>;

  // Where a point on or near the body belongs.
  struct Place {
    float arm;  // from 0 on the trunk to 1 beyond the shoulder
    float leg;  // the same, beyond the hip
    Mat4 toRest;
  };

  struct Shell {
    Field field;
    Surface surface;
  };

  // The stance outlives the body.
  Body(const BodyDescription& description, const Stance& stance);
  Body(const Body&) = delete;

  const Stance& GetStance() const { return m_stance; }
  const std::vector<Finger>& RightFingers() const { return m_fingers; }
  const Shell& Skin() const { return m_skin; }
  const Shell& GetShell(const std::string& name) const { return m_shells.Require(name); }
  Place Locate(Vec3 point) const;

 private:
  Field Placed(const std::optional<Limb::Description>& limb, std::string_view joint) const;
  Field Joined(const Build& build) const;
  Field ShellField(const BodyDescription& description, const Build& build) const;
  float FingerDistance(Vec3 point, float radius) const;
  Shell Mesh(Field rightSide, float finest) const;
  float EdgeLength(Vec3 point) const;

  const Stance& m_stance;
  Mat4 m_armToRest;
  Mat4 m_legToRest;
  Field m_trunk;
  Field m_arm;
  std::vector<Finger> m_fingers;
  Shell m_skin;
  Catalog<Shell> m_shells;
};

inline Vec3 OnTheRight(Vec3 point) { return {std::abs(point.x), point.y, point.z}; }

}  // namespace velmo::bake
