#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "engine/base/json.h"
#include "engine/ui/layout/box.h"

namespace velmo {

class SceneObject;

// Where an object lies in its parent along one axis, in units.
struct Anchoring {
  enum class Sizing {
    Auto,  // Fit along the direction of a table or scroll view, else Fill
    Fixed,
    Fit,
    Fill
  };

  Sizing sizing = Sizing::Auto;
  float length = 0;  // when Fixed
  float longest = std::numeric_limits<float>::infinity();
  std::optional<float> low;   // from the left or bottom edge
  std::optional<float> high;  // from the right or top edge
  float shift = 0;            // from the centre, when no single edge holds it

  bool Stretches() const { return sizing == Sizing::Auto || sizing == Sizing::Fill; }
  float Margins() const { return low.value_or(0) + high.value_or(0); }
  // The low end of something that long, in a room that reaches from `from` to `to`.
  float Start(float from, float to, float actualLength) const;
};

// In a template, a phrase such as "left 48 top 36 size 380x80":
//
//   left N, right N, top N, bottom N   the distance from that edge of the parent; inset N is all four
//   x N, y N                           the distance from the parent's centre, y up
//   width L, height L, size L, size LxL  where L is a number, "fit" (the content) or "fill" (the room)
//   max-width N, max-height N
//   free                               stays out of the parent's table, grid or scrolling, and of its fit
//
// What has no length stretches, and what has no edge is centred.
struct Placement {
  Anchoring along[2];
  bool free = false;

  // Keeps what the phrase is silent about, so that a page can place a widget that knows its own size.
  void Amend(std::string_view phrase);
};

void ReadField(const Json& json, Placement& value, const SceneObject*);

}  // namespace velmo
