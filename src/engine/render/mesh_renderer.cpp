/*
 * Keeps enabled renderers in the live list and caches the mesh's extent, which is measured again
 * only when the mesh is another or its revision has moved.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/live_list.h"
#include "engine/scene/fields.h"

namespace velmo {

void MeshRenderer::Describe(FieldList& fields) {
  fields.Add("mesh", mesh);
  fields.Add("materials", materials);
  fields.Add("castShadows", castShadows);
}

void MeshRenderer::OnEnable() { LiveList<MeshRenderer>().push_back(this); }

void MeshRenderer::OnDisable() { std::erase(LiveList<MeshRenderer>(), this); }

std::span<const std::shared_ptr<Material>> MeshRenderer::OwnMaterials() {
  for (std::shared_ptr<Material>& material : materials) {
    // A null entry has a count of 0 and stays null.
    if (material.use_count() > 1) material = std::make_shared<Material>(*material);
  }
  return materials;
}

// Needs a mesh. Asking uses the change up: a second call returns false. Holding the counter itself
// keeps its address from being reused by a later mesh, which would then pass for the old one.
bool MeshRenderer::TakeMeshChange() const {
  const std::shared_ptr<unsigned>& count = mesh->revision.Count();
  if (count == m_seenMesh && *count == m_seenRevision) return false;
  m_seenMesh = count;
  m_seenRevision = *count;
  return true;
}

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh) return {};
  if (TakeMeshChange()) m_extent = mesh->Extent();
  return m_extent.Transformed(ToWorld());
}

}  // namespace velmo
