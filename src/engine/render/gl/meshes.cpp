/*
 * Keeps vertex and index buffers for meshes and points the shader attributes at them. Binding a
 * skinned renderer first goes through Pose, which compares mesh, weights and bone matrices with
 * those of its last call and runs Skin on the processor if any differ. Positions and normals then
 * come from the posed buffer, while texture coordinates and colours still come from the mesh's
 * own.
 */
#include "engine/render/gl/meshes.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace velmo::gl {
namespace {

// The locations that the shaders declare.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kAttributeCount };

// Leaves the buffer bound, which the calls to Feed after it need.
template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> values, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, values.size_bytes(), values.data(), usage);
}

// Feeds an attribute from a member of the structs in the bound array buffer.
template <class Struct, int kLength, class Number>
void Feed(Attribute attribute, glm::vec<kLength, Number> Struct::*member) {
  // The type follows from the size of the member's numbers. Bytes are scaled so that 255 reads as
  // 1; shorts and floats arrive as they are.
  constexpr GLenum kType = sizeof(Number) == 1   ? GL_UNSIGNED_BYTE
                           : sizeof(Number) == 2 ? GL_UNSIGNED_SHORT
                                                 : GL_FLOAT;
  // A member pointer gives no offset by itself, so it is measured on a sample: the member's
  // address less that of the struct.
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

// Each Bind starts with this, so an attribute that it doesn't feed, such as the normal of flat
// triangles, can't read on from an earlier buffer.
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

  BindNothing();
  skinned ? FeedShape<PosedVertex>(Pose(*skinned)) : FeedShape<Mesh::Vertex>(twin.vertices);
  // FeedShape may have left the posed buffer bound, and each attribute reads from the buffer that
  // is bound when it is fed.
  glBindBuffer(GL_ARRAY_BUFFER, twin.vertices);
  Feed(kUv, &Mesh::Vertex::uv);
  Feed(kColor, &Mesh::Vertex::color);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, twin.indices);
}

// Does only the work that a change of mesh, weights or bones calls for.
GLuint Meshes::Pose(const SkinnedMeshRenderer& renderer) {
  const Mesh& mesh = *renderer.mesh;
  PoseTwin& pose = m_poses.Of(renderer.Identity(), [](PoseTwin&) {});
  // True for another mesh and for a changed one. The revision is read through pose.mesh only when
  // that already matches the current mesh.
  const bool newMesh = pose.mesh != mesh.revision.Count() || pose.meshRevision != *pose.mesh;
  if (newMesh) {
    pose.mesh = mesh.revision.Count();
    pose.meshRevision = *pose.mesh;
    glBindBuffer(GL_ARRAY_BUFFER, pose.posed);
    // Reserves room without contents; Skin fills it, as a new mesh counts as a new shape.
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(PosedVertex), nullptr, GL_DYNAMIC_DRAW);
  }

  const std::span<const float> weights = renderer.BlendShapeWeights();
  const bool newShape = newMesh || !std::ranges::equal(weights, pose.weights);
  if (newShape) pose.weights.assign(weights.begin(), weights.end());

  m_boneRows.clear();
  // Even a mesh without bind poses gets one matrix, that of bone 0.
  for (std::size_t bone = 0; bone < std::clamp<std::size_t>(mesh.bindPoses.size(), 1, Mesh::kMostBones);
       ++bone) {
    // Transposing turns rows into columns, which glm can hand out whole. The fourth row is
    // dropped, as it is 0, 0, 0, 1 for matrices that only move, turn and scale. Two bones give six
    // entries.
    const Mat4 rows = glm::transpose(renderer.SkinMatrix(bone));
    m_boneRows.insert(m_boneRows.end(), {rows[0], rows[1], rows[2]});
  }
  // The comparison is exact, so a renderer that holds still costs neither skinning nor an upload.
  if (newShape || m_boneRows != pose.boneRows) {
    pose.boneRows = m_boneRows;
    Skin(mesh, pose);
  }
  return pose.posed;
}

void Meshes::Skin(const Mesh& mesh, const PoseTwin& pose) {
  m_posed.resize(mesh.vertices.size());
  for (std::size_t v = 0; v < m_posed.size(); ++v)
    m_posed[v] = {mesh.vertices[v].position, mesh.vertices[v].normal};
  for (std::size_t i = 0; i < std::min(pose.weights.size(), mesh.blendShapes.size()); ++i) {
    // Weights are percentages: 50 adds half of each offset. Shapes are applied before the bones,
    // so their offsets are in the mesh's own space.
    const float share = pose.weights[i] / 100;
    if (share == 0) continue;
    for (const Mesh::BlendShape::Offset& offset : mesh.blendShapes[i].offsets) {
      m_posed[offset.vertex].position += offset.position * share;
      m_posed[offset.vertex].normal += offset.normal * share;
    }
  }

  const std::size_t bones = pose.boneRows.size() / 3;
  for (std::size_t v = 0; v < m_posed.size(); ++v) {
    const Mesh::Influence influence = v < mesh.influences.size() ? mesh.influences[v] : Mesh::Influence();
    Vec4 rows[3]{Vec4(0), Vec4(0), Vec4(0)};
    for (int i = 0; i < 4; ++i) {
      // A bone beyond the matrices at hand is passed over, which keeps the read below inside the
      // array.
      if (influence.weights[i] == 0 || influence.bones[i] >= bones) continue;
      const Vec4* const bone = &pose.boneRows[influence.bones[i] * 3];
      // Blends the matrices first, so each vertex is transformed once rather than once for each
      // bone.
      for (int row = 0; row < 3; ++row) rows[row] += bone[row] * influence.weights[i];
    }
    // Copies, because the loop below overwrites the vertex one coordinate at a time and each
    // coordinate needs all the old ones.
    const Vec4 position(m_posed[v].position, 1);
    const Vec3 normal = m_posed[v].normal;
    for (int row = 0; row < 3; ++row) {
      m_posed[v].position[row] = glm::dot(rows[row], position);
      // Leaves out the fourth number of the row, since moving a bone must not change a direction.
      m_posed[v].normal[row] = glm::dot(Vec3(rows[row]), normal);
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, pose.posed);
  glBufferSubData(GL_ARRAY_BUFFER, 0, std::span(m_posed).size_bytes(), m_posed.data());
}

void Meshes::ForgetTheDead() {
  m_meshes.ForgetTheDead();
  m_poses.ForgetTheDead();
}

}  // namespace velmo::gl
