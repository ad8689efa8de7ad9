#pragma once

#include "engine/scene/scene_object.h"

namespace velmo {

// Shines along its object's z, from infinitely far away. Only the first live light counts; without one the
// scene is lit in white from above the left shoulder of a viewer who looks toward -z.
class Light : public Component {
 public:
  Color color = kWhite;
  bool softShadows = false;
  float shadowStrength = 0.5f;  // the share of a surface's brightness that a full shadow takes

  void Describe(FieldList& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace velmo
