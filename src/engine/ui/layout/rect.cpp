/*
 * Carries an object's settings into its node, where alpha and clipping combine with what is
 * already there.
 */
#include "engine/ui/layout/rect.h"

#include "engine/scene/fields.h"

namespace velmo {

void Rect::SetLength(Axis axis, float units) {
  place.along[axis].sizing = Anchoring::Sizing::Fixed;
  place.along[axis].length = units;
}

void Rect::Describe(FieldList& fields) {
  fields.Add("place", place);
  fields.Add("alpha", alpha);
}

void Rect::Join(Node& node) {
  // The node keeps a pointer to this member, so the rect must outlive its use.
  node.placement = &place;
  node.spot.alpha *= alpha;
}

void Panel::Describe(FieldList& fields) {
  fields.Add("depth", depth);
  fields.Add("clip", clip);
}

void Panel::Join(Node& node) {
  node.spot.depth = depth;
  node.clipsChildren |= clip;
}

}  // namespace velmo
