#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/programs.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace velmo::gl {

// The vertices in video memory. A skinned mesh is posed once, on the processor, however many passes then draw
// it; so no shader knows of bones, and a software rasteriser is spared the slow path of transform feedback.
class Meshes {
 public:
  // Each makes its vertices the inputs of the next draw. The first may use a program of its own.
  void Bind(const MeshRenderer& renderer);
  void Bind(std::span<const DrawList::Vertex> vertices);
  void BindNothing();

  void ForgetTheDead();

 private:
  struct PosedVertex {
    Vec3 position;
    Vec3 normal;
  };
  struct MeshTwin {
    Buffer vertices;
    Buffer indices;
  };
  struct PoseTwin {
    std::vector<Mesh::Vertex> shaped;  // the vertices with their blend shapes; empty without weights
    Buffer posed;                      // positions and normals in the world
    // What those were made from.
    std::shared_ptr<unsigned> mesh;
    unsigned meshRevision = 0;
    std::vector<float> weights;
    std::vector<Vec4> boneRows;
  };

  GLuint Pose(const SkinnedMeshRenderer& renderer);
  static void Shape(const Mesh& mesh, PoseTwin& pose);
  void Skin(const Mesh& mesh, const PoseTwin& pose);

  Twins<MeshTwin> m_meshes;
  Twins<PoseTwin> m_poses;
  Buffer m_flat;
  std::vector<Vec4> m_boneRows;  // scratch, like the next
  std::vector<PosedVertex> m_posed;
};

}  // namespace velmo::gl
