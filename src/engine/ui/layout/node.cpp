/*
 * Sizes and places a tree of nodes. ArrangeDescendants needs its node's box, warp and clip to be
 * set already: it places the children, gives each its clip, warp and pose, and goes down into it.
 * Lengths come the other way, since Wanted asks a layout widget or MeasureChildren, which ask the
 * children's WantedRoom. Widths are found before heights, because a height may depend on one.
 */
#include "engine/ui/layout/node.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/widget.h"

namespace velmo {
namespace {

float LengthIn(Node& node, Axis axis, float room, float width) {
  const Anchoring& anchoring = node.Along(axis);
  const float between = std::max(room - anchoring.Margins(), 0.0f);
  if (anchoring.Stretches()) return std::min(between, anchoring.longest);
  const float wanted = node.Wanted(axis, width);
  // Held at both edges, a length may shrink but not grow. In a room of 100 with margins of 10 and
  // 10, a wish for 120 gives 80, and a wish for 50 stays 50.
  return anchoring.low && anchoring.high ? std::min(wanted, between) : wanted;
}

// The object's own pose comes on top of the layout: it shifts the box, and turns and scales it about its
// centre.
void ApplyPose(Spot& spot, const Transform& pose) {
  spot.box = spot.box.Moved(Vec2(pose.position));
  if (pose.rotation == kNoRotation && pose.scale == Vec3(1)) return;
  const glm::mat2 linear(Vec2(pose.rotation * kRight) * pose.scale.x,
                         Vec2(pose.rotation * kUp) * pose.scale.y);
  // The offset c - linear * c keeps the centre c where it is. The box has to be moved before this,
  // so that c is the shifted centre.
  spot.warp = spot.warp * Warp{linear, spot.box.Center() - linear * spot.box.Center()};
}

}  // namespace

float Node::Wanted(Axis axis, float width) {
  const Anchoring& anchoring = Along(axis);
  if (anchoring.sizing == Anchoring::Sizing::Fixed) return anchoring.length;
  return std::min(layout ? layout->Measure(*this, axis, width) : MeasureChildren(axis, width),
                  anchoring.longest);
}

float Node::WantedRoom(Axis axis, float roomWidth) {
  return Wanted(axis, axis == kVertical ? WidthIn(roomWidth) : 0) + Along(axis).Margins();
}

float Node::WidthIn(float roomWidth) { return LengthIn(*this, kHorizontal, roomWidth, 0); }

void Node::PlaceIn(const Box& room) {
  const float width = WidthIn(room.Size().x);
  const Vec2 size(width, LengthIn(*this, kVertical, room.Size().y, width));
  for (const Axis axis : {kHorizontal, kVertical}) {
    spot.box.min[axis] = Along(axis).Start(room.min[axis], room.max[axis], size[axis]);
  }
  spot.box.max = spot.box.min + size;
}

float Node::MeasureChildren(Axis axis, float width) {
  float longest = 0;
  ForContent([&](Node& child) { longest = std::max(longest, child.WantedRoom(axis, width)); });
  return longest;
}

void Node::AnchorChildren(const Box& room) {
  ForContent([&](Node& child) { child.PlaceIn(room); });
}

void Node::ArrangeDescendants() {
  layout ? layout->PlaceChildren(*this) : AnchorChildren(spot.box);
  const Box clip = clipsChildren ? spot.Visible(spot.box) : spot.clip;
  ForChildren([&](Node& child) {
    // ForContent passes over free children, so neither branch above has placed them.
    if (child.placement->free) child.PlaceIn(spot.box);
    child.spot.clip = clip;
    child.spot.warp = spot.warp;
    // The pose comes after PlaceIn, which overwrites the box, and before the descent, which builds
    // on box and warp.
    ApplyPose(child.spot, child.object->Local());
    child.ArrangeDescendants();
  });
  if (layout) layout->Arranged(*this);
}

}  // namespace velmo
