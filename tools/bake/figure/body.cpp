/*
 * Builds a figure's right side out of distance fields, mirrors it, and meshes the skin and each
 * shell. Placed puts one limb at its joint, Joined blends the limbs, ShellField grows one build
 * around another, and Mesh makes a surface of the result. The constructor does all this and has to
 * find the fingers first, since both the skin's field and EdgeLength read them. Locate then serves
 * single points: it tells how far they belong to the arm or leg and how they get back to the rest
 * pose.
 */
#include "bake/figure/body.h"

#include <glm/matrix.hpp>

#include "bake/figure/remesh.h"

namespace velmo::bake {
namespace {

// Stands for a limb that is not there: much larger than the blending widths, so that it leaves the
// others' distances alone.
constexpr float kFar = 1;
constexpr Box kRoom{{-0.75f, -0.05f, -0.25f}, {0.75f, 1.6f, 0.25f}};

Body::Finger FindFinger(const Stance& stance, std::string_view name) {
  Body::Finger finger;
  for (int i = 0; i < 3; ++i) finger[i] = stance[fmt::format("cf_j_{}0{}_R", name, i + 1)][3];
  // The tip continues the line of the last two joints: if they are 0.025 apart, it lies 0.017
  // beyond.
  finger[3] = finger[2] + (finger[2] - finger[1]) * 0.68f;
  return finger;
}

// The fold between trunk and thigh rises from the crotch in front, and runs level and wide behind.
float LegShare(Vec3 point) {
  const float front = Ramp(-0.06f, 0.05f, point.z);
  const float fold = Lerp(0.865f, 0.835f + 0.65f * std::min(point.x, 0.12f), front);
  const float width = Lerp(0.125f, 0.08f, front);
  // Higher up, the share also fades towards the middle line, where the two legs' movements would
  // otherwise pull the trunk apart.
  const float clearOfMiddle = Lerp(Ramp(-0.005f, 0.05f, point.x), 1, Ramp(0.84f, 0.75f, point.y));
  // In front, at x = 0.12, the fold lies at 0.835 + 0.078 = 0.913, so the share begins at a height
  // of 0.993 and is full at 0.833.
  return Ramp(fold + width, fold - width, point.y) * clearOfMiddle;
}

}  // namespace

void Build::Describe(FieldList& fields) {
  fields.Add("trunk", trunk);
  fields.Add("arm", arm);
  fields.Add("leg", leg);
  fields.Add("foot", foot);
  fields.Add("grow", grow);
  fields.Add("over", over);
}

void BodyDescription::Describe(FieldList& fields) {
  fields.Add("skin", skin);
  fields.Add("fingerRadius", fingerRadius);
  fields.Add("shells", shells);
}

Body::Body(const BodyDescription& description, const Stance& stance)
    : m_stance(stance),
      m_armToRest(glm::inverse(stance.FromRest("cf_j_arm00_R"))),
      m_legToRest(glm::inverse(stance.FromRest("cf_j_thigh00_R"))),
      m_trunk(Placed(description.skin.trunk, "cf_j_root")),
      m_arm(Placed(description.skin.arm, "cf_j_arm00_R")) {
  for (const char* name : kFingers) m_fingers.push_back(FindFinger(stance, name));
  const Field bare = Joined(description.skin);
  const float radius = description.fingerRadius;
  // The field keeps `this` to reach the finger positions, so the body must stay where it is.
  // Shells grow from the joined limbs alone, without fingers.
  m_skin =
      Mesh([=, this](Vec3 point) { return SmoothMin(bare(point), FingerDistance(point, radius), 0.008f); },
           0.0045f);

  for (const auto& [name, build] : description.shells) {
    m_shells[name] = Mesh(ShellField(description, build), build.foot ? 0.006f : 0.009f);
  }
}

Field Body::ShellField(const BodyDescription& description, const Build& build) const {
  if (build.grow == 0 && build.over.empty()) return Joined(build);
  // The other build comes from the description, not from the finished shells, so their order does
  // not matter; but a chain of `over` has to end.
  const Field inner = build.over.empty() ? Joined(description.skin)
                                         : ShellField(description, description.shells.Require(build.over));
  return [inner, own = Joined(build), grow = build.grow](Vec3 point) {
    return SmoothMin(inner(point) - grow, own(point), 0.012f);
  };
}

Field Body::Placed(const std::optional<Limb::Description>& limb, std::string_view joint) const {
  if (!limb) return [](Vec3) { return kFar; };
  return [form = Limb(*limb), toJoint = glm::inverse(m_stance[joint])](Vec3 point) {
    return form(toJoint * Vec4(point, 1));
  };
}

// The trunk and arm are not asked below 0.7, nor the leg above 1.1, so a stance has to keep each
// limb within its heights.
Field Body::Joined(const Build& build) const {
  return [trunk = Placed(build.trunk, "cf_j_root"), arm = Placed(build.arm, "cf_j_arm00_R"),
          leg = Placed(build.leg, "cf_j_thigh00_R"), foot = Placed(build.foot, "cf_j_foot_R")](Vec3 point) {
    // Only the limbs that can be near are asked.
    if (point.y < 0.7f) return std::min(leg(point), foot(point));
    const float upper = SmoothMin(trunk(point), arm(point), 0.022f);
    return point.y > 1.1f ? upper : SmoothMin(upper, leg(point), 0.025f);
  };
}

float Body::FingerDistance(Vec3 point, float radius) const {
  if (point.x < 0.4f) return kFar;
  // Relies on the thumb being first in kFingers. The other fingers are one straight capsule each,
  // which at a radius of 0.008 tapers from 0.00896 to 0.0072.
  const Finger& thumb = m_fingers.front();
  float distance =
      SmoothMin(TaperedCapsuleDistance(point, thumb[0], thumb[1], radius * 2, radius * 1.3f),
                TaperedCapsuleDistance(point, thumb[1], thumb[3], radius * 1.2f, radius), 0.003f);
  for (const Finger& finger : std::span(m_fingers).subspan(1)) {
    distance = std::min(distance,
                        TaperedCapsuleDistance(point, finger[0], finger[3], radius * 1.12f, radius * 0.9f));
  }
  return distance;
}

Body::Shell Body::Mesh(Field rightSide, float finest) const {
  // Rounding |x| off fills the crease where the two sides meet.
  Field field = [rightSide](Vec3 point) {
    // The middle is asked at x = 0.008, but x = 0.1 at about 0.1003, so the shape hardly changes
    // further out.
    return rightSide({glm::length(Vec2(point.x, 0.008f)), point.y, point.z});
  };
  return {field,
          MeshEvenly(field, kRoom, finest, [this](Vec3 point) { return EdgeLength(OnTheRight(point)); })};
}

// Short where the body is slender or bends.
float Body::EdgeLength(Vec3 point) const {
  const auto near = [&](float height, float reach) { return Ramp(reach, 0, std::abs(point.y - height)); };
  const float alongArm = (m_armToRest * Vec4(point, 1)).x;
  if (point.x > 0.27f && point.y > 0.7f) {
    float length = Lerp(0.0185f, 0.0085f, (alongArm - 0.56f) / 0.19f);
    for (const Finger& finger : m_fingers)
      length = std::min(length, 0.0038f + 0.22f * glm::distance(point, finger[3]));
    return length;
  }
  // At a height of 0.49 this gives 0.028 - 0.0095 = 0.0185, and at 0.1 or below 0.028 - 0.011 =
  // 0.017.
  return 0.028f - 0.0095f * std::max({near(1.33f, 0.3f), near(0.49f, 0.16f), near(0.87f, 0.16f) * 0.8f}) -
         0.011f * Ramp(0.35f, 0.1f, point.y);
}

Body::Place Body::Locate(Vec3 point) const {
  const Vec3 right = OnTheRight(point);
  const float arm = right.y < 0.7f ? 0 : Ramp(-0.045f, 0.065f, m_trunk(right) - m_arm(right));
  const float leg = LegShare(right) * (1 - arm);
  const Mat4 side = Transform{.scale = {point.x < 0 ? -1 : 1, 1, 1}}.Matrix();
  // The weights of trunk, arm and leg add up to 1, which keeps w at 1. `side` is its own inverse:
  // a point on the left is flipped to the right, moved there and flipped back.
  return {arm, leg, side * (Mat4(1 - arm - leg) + m_armToRest * arm + m_legToRest * leg) * side};
}

}  // namespace velmo::bake
