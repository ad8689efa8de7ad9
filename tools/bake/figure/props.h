#pragma once

#include "bake/gltf/model.h"

namespace velmo {
class FieldList;
}

namespace velmo::bake {

// One solid of a prop: a box with rounded edges or, with a profile, a shape turned about its y axis.
struct PropPart {
  Vec3 size{0};
  float rounding = 0.004f;
  std::vector<Vec2> profile;  // radius and height, from the top down
  int sides = 12;
  std::vector<Vec3> at{Vec3(0)};  // one copy at each
  Vec3 euler{0};
  Color color = kWhite;

  void Describe(FieldList& fields);
};

Model MakeProp(const std::string& name, const std::vector<PropPart>& parts);

}  // namespace velmo::bake
