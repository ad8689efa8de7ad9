#pragma once

#include "engine/render/mesh_renderer.h"

namespace velmo {

// Draws a mesh that blend shapes deform and bones carry. Without bones it stays with its own object.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  // One for each of the mesh's bind poses. The vertices of a bone that is gone stay with this object.
  std::vector<Handle<SceneObject>> bones;

  void Describe(FieldList& fields) override;

  // From 0 to 100, though any value is applied. Both fail on an index that the mesh does not have.
  float BlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);
  // By index; those at the end that have never been set are left out.
  std::span<const float> BlendShapeWeights() const { return m_weights; }

  // From the mesh's space into the world, for the vertices of one bone.
  Mat4 SkinMatrix(std::size_t bone) const;
  // Where the bones have put a vertex, without blend shapes.
  Mesh::Vertex WorldVertex(std::size_t index) const;

  Bounds WorldBounds() const override;
  Mat4 ToWorld() const override { return Mat4(1); }
  const Revision& Identity() const { return m_identity; }

 private:
  void CheckBlendShape(int index) const;
  void MeasureBones() const;

  std::vector<float> m_weights;
  mutable std::vector<Bounds> m_boneExtents;  // of the vertices that each bone leads, in the mesh's space
  Revision m_identity;
};

}  // namespace velmo
