#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace velmo {

class Camera;

// Sent to an object that asks for it, with a Camera*, before that camera draws it.
inline constexpr std::string_view kWillRenderObject = "OnWillRenderObject";

// Draws a mesh where its object is: each sub-mesh with the material of the same index.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<const Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;  // a sub-mesh without one is left out
  Properties properties;                             // these win over the materials'
  bool castShadows = true;
  bool announcesCameras = false;  // sends kWillRenderObject

  void Describe(FieldList& fields) override;

  // Puts copies in the place of the materials that are shared with anyone else.
  std::span<const std::shared_ptr<Material>> OwnMaterials();
  virtual Bounds WorldBounds() const;
  // From the space of the vertices that the shaders get.
  virtual Mat4 ToWorld() const { return Object().WorldMatrix(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Whether `mesh` is another, or has changed, since this was last asked.
  bool TakeMeshChange() const;

 private:
  mutable std::shared_ptr<unsigned> m_seenMesh;
  mutable unsigned m_seenRevision = 0;
  mutable Bounds m_extent;
};

}  // namespace velmo
