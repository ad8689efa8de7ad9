#pragma once

#include <glm/mat2x2.hpp>
#include <glm/vector_relational.hpp>

#include "engine/base/math.h"

namespace velmo {

// Indexes a Vec2.
enum Axis : int { kHorizontal, kVertical };

// An upright rectangle; y is up.
struct Box {
  Vec2 min{0};
  Vec2 max{0};

  static Box Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Contains(const Box& other) const { return Contains(other.min) && Contains(other.max); }

  Box Moved(Vec2 by) const { return {min + by, max + by}; }
  Box Inset(Vec2 by) const { return {min + by, max - by}; }
  Box Inset(float by) const { return Inset(Vec2(by)); }
  Box Overlap(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Box Union(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

// A turn and a scaling in the plane, then a shift.
struct Warp {
  glm::mat2 linear{1};
  Vec2 shift{0};

  Vec2 operator()(Vec2 point) const { return linear * point + shift; }
  // The upright box around the warped one.
  Box operator()(const Box& box) const {
    const glm::mat2 spread(glm::abs(linear[0]), glm::abs(linear[1]));
    return Box::Around((*this)(box.Center()), spread * box.Size());
  }
  Vec2 Undo(Vec2 point) const { return glm::inverse(linear) * (point - shift); }
  // Applies `inner` first.
  Warp operator*(const Warp& inner) const { return {linear * inner.linear, (*this)(inner.shift)}; }
};

}  // namespace velmo
