#pragma once

#include "bake/head/face_pose.h"

namespace velmo::bake {

// The right half of the head's skin: rings round the eye and the mouth, which poses move, set into a mask
// that is fine at the nose and coarse under the hair. Every pose has the same vertices in the same order.
class FaceSkin {
 public:
  explicit FaceSkin(const HeadShape& head);

  Surface Outside(const FacePose& pose) const;
  Surface InsideOfMouth(const FacePose& pose) const;

 private:
  // `ring` is 0 at the opening and 1 at the mask.
  Vec3 EyePoint(const FacePose& pose, int spoke, float ring) const;
  Vec3 MouthPoint(const FacePose& pose, int spoke, float ring) const;
  void ScatterMaskPoints();
  void JoinMaskPoints();

  const HeadShape& m_head;
  Surface m_mask;  // begins with the outermost ring of the eye, then that of the mouth
};

}  // namespace velmo::bake
