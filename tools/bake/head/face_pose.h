#pragma once

#include <string>

#include "bake/head/head_shape.h"

namespace velmo::bake {

// The few controls that every expression is a setting of. As it is made, it is the face at rest.
struct FacePose {
  std::string name;
  int side = 0;  // -1 or 1 for the coach's left or right half alone

  // Where each lid is: 0 is the lower lid's place at rest, 1 the upper's.
  float upperLid = 1;
  float lowerLid = 0;
  float lidTilt = 0;  // lowers the upper lid's inner end and raises its outer
  float tears = 0;    // up to 3, one for each of the three sizes
  Vec2 gaze{0};       // this and all that follow in millimetres, unless they say otherwise

  Vec3 brow{0};  // the rise of its inner end, middle and outer end
  float frown = 0;

  float width = 19;    // from the middle of the mouth to a corner
  float smile = 3.6f;  // the rise of the corners
  float smirk = 0;     // more of it for the right one
  float upperLip = 0;
  float lowerLip = 0;
  float round = 0;  // 0 for pointed corners, 1 for an oval
  float pout = 0;
  float bite = 0;    // 1 keeps the teeth together while the lips part
  float tongue = 0;  // 1 sticks it out
  float cheeks = 0;

  void Describe(FieldList& fields);
  // What one half of the face does, as the right half would do it.
  FacePose OnSide(int half) const;
  float JawDrop() const { return 0.4f * lowerLip * (1 - bite); }
};

// The edge of the right eye: `t` runs from the inner corner along the upper lid to the outer corner at 1, and
// back along the lower lid to 2.
Vec2 LidEdge(const HeadShape& head, const FacePose& pose, float t);

}  // namespace velmo::bake
