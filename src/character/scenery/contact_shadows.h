#pragma once

#include "engine/render/mesh_renderer.h"

namespace velmo {

// Soft dark spots under the parts of the coach that are near the floor, at this object's height. They keep
// the coach on the ground when the light casts no shadows, and deepen those that it does.
class ContactShadows : public MeshRenderer {
 public:
  struct Spot {
    std::string bone;
    float radius = 0.2f;
    float height = 0.5f;  // of the bone, at which the spot has faded away
    float strength = 0.3f;

    void Describe(FieldList& fields);
  };

  std::vector<Spot> spots;  // the first one's bone is an ancestor of the others'

  void Describe(FieldList& fields) override;
  Mat4 ToWorld() const override { return Mat4(1); }

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  void FindBones();
  void AddSpot(const Spot& spot, Vec3 bonePosition);

  std::vector<Handle<SceneObject>> m_bones;  // by spot; none while there is no coach
  std::shared_ptr<Mesh> m_quads;
};

}  // namespace velmo
