#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string_view>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace velmo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // sRGB with straight alpha, each from 0 to 1

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};

struct Transform {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};

  Mat4 Matrix() const;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;  // of length 1
};

// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
// An angle from 0 up to 360 as one from -180 to 180.
inline float SignedDegrees(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
Quat AngleAxis(float degrees, Vec3 axis);
// Takes z to `forward`, and y as near to `up` as that allows.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// The shortest turn from one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);

// 0 when either vector has no length.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

// All three keep t within 0 to 1, so a long frame does not overshoot.
inline float Lerp(float a, float b, float t) { return a + (b - a) * glm::clamp(t, 0.0f, 1.0f); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * glm::clamp(t, 0.0f, 1.0f); }
Quat Lerp(Quat a, Quat b, float t);

Vec3 ClosestPointOnSegment(Vec3 point, Vec3 a, Vec3 b);

// "#RRGGBB" or "#RRGGBBAA"; fails on anything else.
Color ParseColor(std::string_view text);

}  // namespace velmo
