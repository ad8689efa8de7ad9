#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/programs.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace velmo::gl {

// The vertices in video memory. A skinned mesh is posed on the processor, once for each change of its pose,
// however many passes then draw it; so no shader knows of bones. (The software rasteriser's transform
// feedback took several times as long, on the thread that sends the draws.)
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
  };
  struct PosedVertex {
    Vec3 position;
    Vec3 normal;
  };
  struct PoseTwin {
    Buffer posed;  // in the world
    // What that was made from.
    std::shared_ptr<unsigned> mesh;
    unsigned meshRevision = 0;
    std::vector<float> weights;
    std::vector<Vec4> boneRows;  // three to a bone
  };

  GLuint Pose(const SkinnedMeshRenderer& renderer);
  void Skin(const Mesh& mesh, const PoseTwin& pose);

  Twins<MeshTwin> m_meshes;
  Twins<PoseTwin> m_poses;
  Buffer m_flat;
  std::vector<Vec4> m_boneRows;  // scratch, like the next
  std::vector<PosedVertex> m_posed;
};

}  // namespace velmo::gl
