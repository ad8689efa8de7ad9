#pragma once

#include "bake/gltf/model.h"

namespace velmo {
class FieldList;
}

namespace velmo::bake {

class Workbench;

// What a vertex belongs to, for the bones that do not move everything within their reach.
enum class Tissue { Skin, Iris, Ear };

struct FaceBone {
  std::string name;
  std::string parent;
  bool paired = false;  // stands for a "_L" and an "_R"
  Vec3 at{0};
  float yaw = 0;   // turns its axes to lie along the skin
  float gain = 1;  // scales the distances that its sliders move it
  // Its hold on the skin is `strength` within `core` of an ellipsoid, and fades to nothing at its surface.
  std::optional<Vec3> around;  // the bone's own place, unless given
  Vec3 reach{0};
  float core = 0.3f;
  float strength = 1;
  bool lid = false;  // slides over the iris
  bool ear = false;

  void Describe(FieldList& fields);
};

// The bones that the face sliders move. The sliders write absolute values, so each bone hangs on a mount that
// puts its default pose where the face needs it.
class FaceRig {
 public:
  explicit FaceRig(const Workbench& bench);

  // A root with the bones below it, and their skin.
  const Model& Bones() const { return m_model; }
  Model::Influence InfluenceAt(Vec3 point, Tissue tissue) const;

 private:
  void Add(const FaceBone& bone);

  std::vector<FaceBone> m_bones;
  Model m_model;
};

}  // namespace velmo::bake
