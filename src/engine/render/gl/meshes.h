#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/programs.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace velmo::gl {

// The vertices in video memory. A skinned mesh is posed once, by transform feedback, however many passes then
// draw it; so no other shader knows of bones.
class Meshes {
 public:
  // Each makes its vertices the inputs of the next draw. The first may use a program of its own.
  void Bind(const MeshRenderer& renderer);
  void Bind(std::span<const DrawList::Vertex> vertices);
  void BindNothing();

  void ForgetTheDead();

 private:
  struct MeshTwin {
    Buffer vertices;
    Buffer indices;
    Buffer influences;
  };
  struct PoseTwin {
    Buffer shaped;  // the vertices with their blend shapes
    Buffer posed;   // positions and normals in the world
    // What those were made from.
    std::shared_ptr<unsigned> mesh;
    unsigned meshRevision = 0;
    std::vector<float> weights;
    std::vector<Vec4> boneRows;
  };

  GLuint Pose(const SkinnedMeshRenderer& renderer, const MeshTwin& twin);
  void Shape(const Mesh& mesh, const PoseTwin& pose);
  void Skin(const Mesh& mesh, const MeshTwin& twin, const PoseTwin& pose);

  Twins<MeshTwin> m_meshes;
  Twins<PoseTwin> m_poses;
  std::optional<Program> m_skinning;
  Buffer m_bones;
  Buffer m_flat;
  std::vector<Vec4> m_boneRows;  // scratch, like the next
  std::vector<Mesh::Vertex> m_shaped;
};

}  // namespace velmo::gl
