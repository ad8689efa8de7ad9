#pragma once

#include "bake/figure/cloth.h"

namespace velmo::bake {

// A part of the figure as a pattern describes it, in the T pose: what meets all of the conditions that are
// given. x is the distance from the middle, so that both sides are alike.
struct Region {
  std::optional<Vec2> x, y, z;  // from, to
  Vec2 slope{0};                // how the limits of y rise with x and with z
  // Outlines seen from the front and from behind, as (x, y), and from the side, as (z, y). Their corners are
  // rounded off, but for those that are given twice.
  std::vector<Vec2> front, back, side;
  std::optional<Vec3> facing;  // only where the surface looks this way
  std::optional<Vec2> hem;     // from, to: the distance from the garment's edge
  bool lopsided = false;       // x runs from the left to the right instead

  void Describe(FieldList& fields);
  Cloth::Area ToArea(const Cloth::Area& garment = {}) const;
};

}  // namespace velmo::bake
