#pragma once

#include "bake/motion/key_pose.h"

namespace velmo::bake {

// Key poses in time. Every number runs smoothly through its keys and never overshoots them, so what two keys
// agree on stays exactly still between them, and a movement slows where it turns back.
struct Timeline {
  struct Key {
    float time = 0;
    KeyPose pose;
  };

  // A limb that changes its hold between two keys has no numbers in common. It is posed both ways, and the
  // joints go over from the one to the other.
  struct Moment {
    KeyPose leaving;
    KeyPose arriving;
    float progress = 0;
  };

  std::vector<Key> keys;  // two or more, the first at 0; a cycle ends on its first pose
  bool cycle = false;

  float Length() const { return keys.back().time; }
  Moment At(float time) const;
};

}  // namespace velmo::bake
