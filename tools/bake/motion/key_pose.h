#pragma once

#include <array>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/math.h"

// How a body stands, in the words of content/poses (README.md there explains each). Centimetres and degrees.
// A limb's numbers are those of the right one: for the left, x still runs outward.
namespace velmo::bake {

// What a placed hand is placed on.
enum class Support { Floor, Hips, Chest, Head };

// Which of a limb's numbers count.
struct Hold {
  bool placed = false;  // by where it ends, not by its angles
  bool aimed = false;   // a hand by `fingers` and `palm`, not by its wrist's angles
  Support on = Support::Floor;

  bool operator==(const Hold&) const = default;
};

struct Limb {
  Hold hold;

  Vec2 swing{0};
  float twist = 0;
  float bend = 0;
  Vec3 at{0};

  // Arms.
  Vec3 elbow{0, 0, -1};
  Vec3 fingers = kForward;
  Vec3 palm = -kUp;
  float roll = 0;
  Vec2 wrist{0};
  float curl = 0.25f;
  float shrug = 0;

  // Legs.
  float heel = 0;
  float toeOut = 0;
  float kneeOut = 0;
  float ankle = 0;
  float toes = 0;

  // Everything that can be eased, always in the same order.
  std::vector<float*> Numbers();
};

struct KeyPose {
  enum LimbName { kRightArm, kLeftArm, kRightLeg, kLeftLeg };

  Vec3 at{0, 90, 0};
  // Each is a bend forward, a turn to the right and a tilt to the right.
  Vec3 hips{0};
  Vec3 spine{0};
  Vec3 chest{0};
  Vec3 head{0};
  std::array<Limb, 4> limbs;

  // Changes what the object names and leaves the rest; fails on an unknown name.
  void Overlay(const Json& changes);
  void Mirror();
  // Its own, then its limbs'.
  std::vector<float*> Numbers();
};

}  // namespace velmo::bake
