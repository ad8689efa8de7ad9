/*
 * Builds, blends and compares rotations, and holds a few helpers for segments and colours. Angles
 * are degrees at the interface and radians inside.
 */
#include "engine/base/math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <charconv>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/base/error.h"

namespace velmo {
namespace {

// Against a squared length, this means a length of one millionth.
constexpr float kTiny = 1e-12f;

// Rounding noise below zero must read as 0, not as 360.
float WrapDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  // So -90 becomes 270, but -0.0005 becomes 0.
  return degrees < -1e-3f ? degrees + 360 : glm::max(degrees, 0.0f);
}

}  // namespace

Mat4 Transform::Matrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The columns are the scaled axes, so a point is scaled first, then turned, then moved.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
  // The horizontal length of the turned forward axis, which is the cosine of the pitch. It is
  // never negative, so the pitch stays within 90 degrees of level.
  const float level = std::hypot(axes[2].x, axes[2].z);
  const float pitch = WrapDegrees(std::atan2(-axes[2].y, level));
  // Looking straight up or down, yaw and roll are one turn: give it to the yaw.
  if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {pitch, WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
          WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const float lengths = std::sqrt(glm::length2(from) * glm::length2(to));
  if (lengths < kTiny) return kNoRotation;
  // This and the cross product are a quaternion of the half angle, up to its length, without
  // trigonometry. From x to y, w is 1 and the cross product (0, 0, 1), which normalises to 90
  // degrees about z.
  const float w = lengths + glm::dot(from, to);
  // For opposite directions both parts vanish and leave no axis. Given an exact opposite, GLM
  // picks a perpendicular one.
  if (w < 1e-6f * lengths) return glm::rotation(glm::normalize(from), -glm::normalize(from));
  return glm::normalize(Quat(w, glm::cross(from, to)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 right = glm::cross(up, forward);
  // With `forward` along `up`, or either without length, there is no right axis to build on.
  if (glm::length2(right) < kTiny) return FromToRotation(kForward, forward);
  const Vec3 x = glm::normalize(right);
  const Vec3 z = glm::normalize(forward);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(Vec3 a, Vec3 b) {
  if (glm::length2(a) < kTiny || glm::length2(b) < kTiny) return 0;
  // Using both products keeps precision near 0 and 180, and the lengths cancel out.
  return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(Quat a, Quat b) {
  // A quaternion and its negative are the same rotation; the absolute w below picks the smaller
  // angle, so the result is at most 180.
  const Quat between = glm::conjugate(a) * b;
  return glm::degrees(2 *
                      std::atan2(glm::length(Vec3(between.x, between.y, between.z)), std::abs(between.w)));
}

Quat Lerp(Quat a, Quat b, float t) {
  t = glm::clamp(t, 0.0f, 1.0f);
  // Negating b when the dot product is negative makes the blend take the shorter way round.
  return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Vec3 ClosestPointOnSegment(Vec3 point, Vec3 a, Vec3 b) {
  // Lerp clamps, so a point beyond an end gives that end. When a and b coincide, the lower bound
  // prevents 0 / 0 and the result is a.
  return Lerp(a, b, glm::dot(point - a, b - a) / glm::max(glm::length2(b - a), kTiny));
}

Color ParseColor(std::string_view text) {
  const char* const end = text.data() + text.size();
  unsigned rgba = 0;
  // The number must reach the end of the text, so "#12345G" fails at the G.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    Fail("\"{}\" is not a colour", text);
  }
  // Without alpha the colour is opaque: "#FF8000" becomes 0xFF8000FF.
  if (text.size() == 7) rgba = rgba << 8 | 0xFF;
  return Color(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f;
}

}  // namespace velmo
