/*
 * Places a mesh's vertices by its bones and finds the box around them in the world. SkinMatrix
 * gives the matrix of one bone, WorldVertex blends four of these by weight, and WorldBounds
 * applies them to boxes that MeasureBones has taken in the mesh's space.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/scene/fields.h"

namespace velmo {

void SkinnedMeshRenderer::Describe(FieldList& fields) {
  MeshRenderer::Describe(fields);
  fields.Add("bones", bones);
  fields.Add("blendShapeWeights", m_weights);
}

void SkinnedMeshRenderer::CheckBlendShape(int index) const {
  if (!mesh || index < 0 || index >= std::ssize(mesh->blendShapes)) {
    Fail("{} has no blend shape {}", Object().Path(), index);
  }
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
  CheckBlendShape(index);
  // The weights may be fewer than the mesh's blend shapes; one beyond their end counts as 0.
  return index < std::ssize(m_weights) ? m_weights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  CheckBlendShape(index);
  // Follows the present mesh: added weights are 0, and those beyond its last shape are dropped.
  m_weights.resize(mesh->blendShapes.size());
  m_weights[index] = weight;
}

Mat4 SkinnedMeshRenderer::SkinMatrix(std::size_t bone) const {
  const bool carried = bone < bones.size() && bones[bone] && bone < mesh->bindPoses.size();
  return carried ? bones[bone]->WorldMatrix() * mesh->bindPoses[bone] : Object().WorldMatrix();
}

Mesh::Vertex SkinnedMeshRenderer::WorldVertex(std::size_t index) const {
  const Mesh::Influence influence = mesh->influences.empty() ? Mesh::Influence() : mesh->influences.at(index);
  Mat4 matrix{0};
  for (int i = 0; i < 4; ++i) matrix += SkinMatrix(influence.bones[i]) * influence.weights[i];
  Mesh::Vertex vertex = mesh->vertices.at(index);
  vertex.position = matrix * Vec4(vertex.position, 1);
  // With 0 as the fourth component the matrix's translation does not reach the normal.
  vertex.normal = glm::normalize(matrix * Vec4(vertex.normal, 0));
  return vertex;
}

void SkinnedMeshRenderer::MeasureBones() const {
  constexpr float kSlightPull = 0.2f;
  m_boneExtents.assign(std::max<std::size_t>(mesh->bindPoses.size(), 1), {});
  const auto include = [&](std::size_t vertex, Vec3 offset) {
    const Mesh::Influence influence =
        mesh->influences.empty() ? Mesh::Influence() : mesh->influences.at(vertex);
    for (int i = 0; i < 4; ++i) {
      // Weights of 0.75, 0.15, 0.1 and 0 count for the first bone only. When the four sum to 1,
      // the greatest is at least 0.25, so each vertex still lands in some box.
      if (influence.weights[i] < kSlightPull) continue;
      m_boneExtents.at(influence.bones[i]).Include(mesh->vertices.at(vertex).position + offset);
    }
  };
  for (std::size_t vertex = 0; vertex < mesh->vertices.size(); ++vertex) include(vertex, Vec3(0));
  for (const Mesh::BlendShape& shape : mesh->blendShapes) {
    for (const Mesh::BlendShape::Offset& offset : shape.offsets) include(offset.vertex, offset.position);
  }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (!mesh) return {};
  // A moving bone needs no new measuring, since its box is transformed below on each call.
  if (TakeMeshChange()) MeasureBones();
  Bounds bounds;
  for (std::size_t bone = 0; bone < m_boneExtents.size(); ++bone) {
    if (!m_boneExtents[bone].IsEmpty()) bounds.Include(m_boneExtents[bone].Transformed(SkinMatrix(bone)));
  }
  return bounds;
}

}  // namespace velmo
