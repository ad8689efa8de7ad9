/*
 * Reduces a pose of the whole face to one for the right half, and turns its lid settings into
 * points on the edge of the eye.
 */
#include "bake/head/face_pose.h"

#include "engine/scene/fields.h"

namespace velmo::bake {

void FacePose::Describe(FieldList& fields) {
  fields.Add("name", name);
  fields.Add("side", side);
  fields.Add("upperLid", upperLid);
  fields.Add("lowerLid", lowerLid);
  fields.Add("lidTilt", lidTilt);
  fields.Add("tears", tears);
  fields.Add("gaze", gaze);
  fields.Add("brow", brow);
  fields.Add("frown", frown);
  fields.Add("width", width);
  fields.Add("smile", smile);
  fields.Add("smirk", smirk);
  fields.Add("upperLip", upperLip);
  fields.Add("lowerLip", lowerLip);
  fields.Add("round", round);
  fields.Add("pout", pout);
  fields.Add("bite", bite);
  fields.Add("tongue", tongue);
  fields.Add("cheeks", cheeks);
}

FacePose FacePose::OnSide(int half) const {
  // With `side` 1 the left half, -1, gets the face at rest; with `side` 0 neither half does.
  if (side == -half) return {};
  FacePose pose = *this;
  pose.gaze.x *= half;
  if (half < 0) pose.smirk = 0;
  return pose;
}

Vec2 LidEdge(const HeadShape& head, const FacePose& pose, float t) {
  t = glm::mod(t, 2.0f);
  const float along = t <= 1 ? t : 2 - t;
  // A tilt of 0.2 on an open lid gives 0.8 at the inner corner, 1 in the middle and 1.2 at the
  // outer.
  const float level = t <= 1 ? pose.upperLid + pose.lidTilt * (2 * along - 1) : pose.lowerLid;
  return glm::mix(Spline(head.lowerLid, along), Spline(head.upperLid, along), level);
}

}  // namespace velmo::bake
