#include "engine/render/gl/meshes.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace velmo::gl {
namespace {

// The locations that the shaders declare.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kBones, kWeights, kAttributeCount };

struct PosedVertex {
  Vec3 position;
  Vec3 normal;
};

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
    Fill(GL_ARRAY_BUFFER, stale.influences, std::span(mesh.influences), GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, stale.indices, std::span(mesh.indices), GL_STATIC_DRAW);
  });
  const auto* const skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
  const GLuint posed = skinned ? Pose(*skinned, twin) : 0;

  BindNothing();
  skinned ? FeedShape<PosedVertex>(posed) : FeedShape<Mesh::Vertex>(twin.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, twin.vertices);
  Feed(kUv, &Mesh::Vertex::uv);
  Feed(kColor, &Mesh::Vertex::color);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, twin.indices);
}

// Does only the work that a change of mesh, weights or bones calls for.
GLuint Meshes::Pose(const SkinnedMeshRenderer& renderer, const MeshTwin& twin) {
  const Mesh& mesh = *renderer.mesh;
  PoseTwin& pose = m_poses.Of(renderer.Identity(), [](PoseTwin&) {});
  const bool newMesh = pose.mesh != mesh.revision.Count() || pose.meshRevision != *pose.mesh;
  if (newMesh) {
    pose.mesh = mesh.revision.Count();
    pose.meshRevision = *pose.mesh;
    glBindBuffer(GL_ARRAY_BUFFER, pose.posed);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(PosedVertex), nullptr, GL_DYNAMIC_COPY);
  }

  const std::span<const float> weights = renderer.BlendShapeWeights();
  const bool newShape = newMesh || !std::ranges::equal(weights, pose.weights);
  if (newShape) {
    pose.weights.assign(weights.begin(), weights.end());
    if (!weights.empty()) Shape(mesh, pose);
  }

  m_boneRows.clear();
  for (std::size_t bone = 0; bone < std::clamp<std::size_t>(mesh.bindPoses.size(), 1, Mesh::kMostBones);
       ++bone) {
    const Mat4 rows = glm::transpose(renderer.SkinMatrix(bone));
    m_boneRows.insert(m_boneRows.end(), {rows[0], rows[1], rows[2]});
  }
  if (newShape || m_boneRows != pose.boneRows) {
    pose.boneRows = m_boneRows;
    Skin(mesh, twin, pose);
  }
  return pose.posed;
}

void Meshes::Shape(const Mesh& mesh, const PoseTwin& pose) {
  m_shaped = mesh.vertices;
  for (std::size_t i = 0; i < std::min(pose.weights.size(), mesh.blendShapes.size()); ++i) {
    const float share = pose.weights[i] / 100;
    if (share == 0) continue;
    for (const Mesh::BlendShape::Offset& offset : mesh.blendShapes[i].offsets) {
      m_shaped[offset.vertex].position += offset.position * share;
      m_shaped[offset.vertex].normal += offset.normal * share;
    }
  }
  Fill<Mesh::Vertex>(GL_ARRAY_BUFFER, pose.shaped, m_shaped, GL_DYNAMIC_DRAW);
}

void Meshes::Skin(const Mesh& mesh, const MeshTwin& twin, const PoseTwin& pose) {
  constexpr const char* kCaptured[] = {"v_position", "v_normal"};
  if (!m_skinning) m_skinning.emplace(*Resources().Require<Shader>("Shaders/Engine/Skinning"), "", kCaptured);
  if (mesh.vertices.empty() || !m_skinning->Use()) return;

  glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_bones);
  glBufferData(GL_UNIFORM_BUFFER, Mesh::kMostBones * 3 * sizeof(Vec4), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_UNIFORM_BUFFER, 0, std::span(pose.boneRows).size_bytes(), pose.boneRows.data());

  BindNothing();
  FeedShape<Mesh::Vertex>(pose.weights.empty() ? twin.vertices : pose.shaped);
  if (mesh.influences.empty()) {
    glVertexAttrib4f(kBones, 0, 0, 0, 0);
    glVertexAttrib4f(kWeights, 1, 0, 0, 0);
  } else {
    glBindBuffer(GL_ARRAY_BUFFER, twin.influences);
    Feed(kBones, &Mesh::Influence::bones);
    Feed(kWeights, &Mesh::Influence::weights);
  }

  glEnable(GL_RASTERIZER_DISCARD);
  glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, pose.posed);
  glBeginTransformFeedback(GL_POINTS);
  glDrawArrays(GL_POINTS, 0, mesh.vertices.size());
  glEndTransformFeedback();
  glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
  glDisable(GL_RASTERIZER_DISCARD);
}

void Meshes::ForgetTheDead() {
  m_meshes.ForgetTheDead();
  m_poses.ForgetTheDead();
}

}  // namespace velmo::gl
