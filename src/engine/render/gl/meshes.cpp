#include "engine/render/gl/meshes.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace velmo::gl {
namespace {

// The locations that the shaders declare.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kAttributeCount };

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> values, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, values.size_bytes(), values.data(), usage);
}

// Feeds an attribute from a member of the structs in the bound array buffer.
template <class Struct, int kLength, class Number>
void Feed(Attribute attribute, glm::vec<kLength, Number> Struct::*member) {
  constexpr GLenum kType = sizeof(Number) == 1   ? GL_UNSIGNED_BYTE
                           : sizeof(Number) == 2 ? GL_UNSIGNED_SHORT
                                                 : GL_FLOAT;
  const Struct sample{};
  const auto offset =
      reinterpret_cast<const char*>(&(sample.*member)) - reinterpret_cast<const char*>(&sample);
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, kLength, kType, kType == GL_UNSIGNED_BYTE, sizeof(Struct),
                        reinterpret_cast<const void*>(offset));
}

template <class Vertex>
void FeedShape(GLuint buffer) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  Feed(kPosition, &Vertex::position);
  Feed(kNormal, &Vertex::normal);
}

}  // namespace

void Meshes::BindNothing() {
  for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute) glDisableVertexAttribArray(attribute);
}

void Meshes::Bind(std::span<const DrawList::Vertex> vertices) {
  BindNothing();
  Fill(GL_ARRAY_BUFFER, m_flat, vertices, GL_STREAM_DRAW);
  Feed(kPosition, &DrawList::Vertex::position);
  Feed(kUv, &DrawList::Vertex::uv);
  Feed(kColor, &DrawList::Vertex::color);
}

void Meshes::Bind(const MeshRenderer& renderer) {
  const Mesh& mesh = *renderer.mesh;
  const MeshTwin& twin = m_meshes.Of(mesh.revision, [&](const MeshTwin& stale) {
    Fill(GL_ARRAY_BUFFER, stale.vertices, std::span(mesh.vertices), GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, stale.indices, std::span(mesh.indices), GL_STATIC_DRAW);
  });
  const auto* const skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
  const GLuint posed = skinned ? Pose(*skinned) : 0;

  BindNothing();
  skinned ? FeedShape<PosedVertex>(posed) : FeedShape<Mesh::Vertex>(twin.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, twin.vertices);
  Feed(kUv, &Mesh::Vertex::uv);
  Feed(kColor, &Mesh::Vertex::color);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, twin.indices);
}

// Does only the work that a change of mesh, weights or bones calls for.
GLuint Meshes::Pose(const SkinnedMeshRenderer& renderer) {
  const Mesh& mesh = *renderer.mesh;
  PoseTwin& pose = m_poses.Of(renderer.Identity(), [](PoseTwin&) {});
  const bool newMesh = pose.mesh != mesh.revision.Count() || pose.meshRevision != *pose.mesh;
  if (newMesh) {
    pose.mesh = mesh.revision.Count();
    pose.meshRevision = *pose.mesh;
  }

  const std::span<const float> weights = renderer.BlendShapeWeights();
  const bool newShape = newMesh || !std::ranges::equal(weights, pose.weights);
  if (newShape) {
    pose.weights.assign(weights.begin(), weights.end());
    Shape(mesh, pose);
  }

  m_boneRows.clear();
  for (std::size_t bone = 0; bone < std::clamp<std::size_t>(mesh.bindPoses.size(), 1, Mesh::kMostBones);
       ++bone) {
    const Mat4 rows = glm::transpose(renderer.SkinMatrix(bone));
    m_boneRows.insert(m_boneRows.end(), {rows[0], rows[1], rows[2]});
  }
  if (newShape || m_boneRows != pose.boneRows) {
    pose.boneRows = m_boneRows;
    Skin(mesh, pose);
  }
  return pose.posed;
}

void Meshes::Shape(const Mesh& mesh, PoseTwin& pose) {
  pose.shaped.clear();
  if (pose.weights.empty()) return;
  pose.shaped = mesh.vertices;
  for (std::size_t i = 0; i < std::min(pose.weights.size(), mesh.blendShapes.size()); ++i) {
    const float share = pose.weights[i] / 100;
    if (share == 0) continue;
    for (const Mesh::BlendShape::Offset& offset : mesh.blendShapes[i].offsets) {
      pose.shaped[offset.vertex].position += offset.position * share;
      pose.shaped[offset.vertex].normal += offset.normal * share;
    }
  }
}

// Each vertex is moved by its bones' matrices, blended by their weights. A mesh without influences follows
// the first bone, and an influence on a bone that is not there counts for nothing.
void Meshes::Skin(const Mesh& mesh, const PoseTwin& pose) {
  const std::vector<Mesh::Vertex>& vertices = pose.shaped.empty() ? mesh.vertices : pose.shaped;
  const std::size_t boneCount = pose.boneRows.size() / 3;
  m_posed.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Mesh::Influence influence = i < mesh.influences.size() ? mesh.influences[i] : Mesh::Influence();
    Vec4 rows[3]{Vec4(0), Vec4(0), Vec4(0)};
    for (int j = 0; j < 4; ++j) {
      if (influence.weights[j] == 0 || influence.bones[j] >= boneCount) continue;
      const Vec4* const bone = &pose.boneRows[3 * influence.bones[j]];
      for (int row = 0; row < 3; ++row) rows[row] += bone[row] * influence.weights[j];
    }
    const Vec4 position(vertices[i].position, 1);
    const Vec4 normal(vertices[i].normal, 0);
    m_posed[i] = {{glm::dot(rows[0], position), glm::dot(rows[1], position), glm::dot(rows[2], position)},
                  {glm::dot(rows[0], normal), glm::dot(rows[1], normal), glm::dot(rows[2], normal)}};
  }
  Fill<PosedVertex>(GL_ARRAY_BUFFER, pose.posed, m_posed, GL_DYNAMIC_DRAW);
}

void Meshes::ForgetTheDead() {
  m_meshes.ForgetTheDead();
  m_poses.ForgetTheDead();
}

}  // namespace velmo::gl
