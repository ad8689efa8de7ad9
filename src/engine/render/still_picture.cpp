/*
 * Finds the opaque sub-meshes that have stayed the same over many drawings, and holds the picture
 * they make. A drawing calls Begin, then Keeps for each sub-mesh with the value from Signature,
 * which is compared with the record of the drawing before. The signatures of those kept are folded
 * into one hash. The picture is current while that hash equals the one noted by Drawn, so a change
 * in the view or in what is kept makes it stale.
 */
#include "engine/render/still_picture.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/service.h"

namespace velmo {

StillPicture::Hash& StillPicture::Hash::AddBytes(std::span<const std::byte> bytes) {
  for (const std::byte byte : bytes) m_value = (m_value ^ static_cast<std::uint64_t>(byte)) * 1099511628211u;
  return *this;
}

StillPicture::Hash& StillPicture::Hash::AddKeywords(const Keywords& keywords) {
  // The count goes first, so that the end of the list is part of the hash.
  Add(keywords.On().size());
  for (const std::string& keyword : keywords.On()) Add(std::string_view(keyword));
  return *this;
}

bool StillPicture::Hash::AddValues(const Properties& properties, const Shader* onlyOf) {
  for (const auto& [name, value] : properties.Values()) {
    // A global that the shader does not read must not disturb the signature when it changes.
    if (onlyOf && !onlyOf->HasUniform(name)) continue;
    Add(std::string_view(name)).Add(value.index());
    if (const auto* const vector = std::get_if<Vec4>(&value)) Add(*vector);
    if (const auto* const matrix = std::get_if<Mat4>(&value)) Add(*matrix);
    if (const auto* const texture = std::get_if<std::shared_ptr<const Texture>>(&value)) {
      // Only what is drawn into has no pixels of its own.
      if (*texture && (*texture)->Pixels().pixels.empty()) return false;
      // The pointer tells one texture from another, and the version tells when the same one has
      // been edited.
      Add(texture->get());
      if (*texture) Add(*(*texture)->Version().Count());
    }
  }
  return true;
}

std::optional<std::uint64_t> StillPicture::Signature(const MeshRenderer& renderer, const Material& material,
                                                     std::size_t subMesh) {
  if (material.queue != Queue::Opaque || material.state.blend != Blend::Opaque || renderer.announcesCameras ||
      dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
    return std::nullopt;
  }
  Hash hash;
  hash.Add(&renderer).Add(subMesh).Add(renderer.ToWorld());
  hash.Add(renderer.mesh.get()).Add(*renderer.mesh->revision.Count());
  hash.Add(&material).Add(&material.GetShader()).Add(material.state).Add(material.order);
  hash.AddKeywords(material.keywords);
  // The first false ends the chain with the hash half filled, so its value is used only when all
  // three are true.
  const bool steady = hash.AddValues(renderer.properties) && hash.AddValues(material.properties) &&
                      hash.AddValues(Service<ShaderGlobals>().properties, &material.GetShader());
  return steady ? std::optional(hash.Value()) : std::nullopt;
}

void StillPicture::Begin(std::uint64_t view) {
  std::swap(m_before, m_now);
  m_now.clear();
  m_cursor = 0;
  m_viewRested = view == m_view ? m_viewRested + 1 : 0;
  m_view = view;
  // Starting from the view makes the picture stale when the camera moves, even if the same
  // sub-meshes are kept.
  m_kept = Hash().Add(view);
}

// The sub-meshes come in the same order each time, so the one after the last found is nearly always it.
const StillPicture::Rest* StillPicture::Before(const MeshRenderer& renderer, std::size_t subMesh) {
  // Starts at the cursor and wraps round: with five records and the cursor at 3, it tries 3, 4, 0,
  // 1, 2. With no records the loop is not entered, so nothing is divided by zero.
  for (std::size_t step = 0; step < m_before.size(); ++step) {
    const Rest& rest = m_before[(m_cursor + step) % m_before.size()];
    if (rest.renderer != &renderer || rest.subMesh != subMesh) continue;
    m_cursor = (m_cursor + step + 1) % m_before.size();
    return &rest;
  }
  return nullptr;
}

bool StillPicture::Keeps(const MeshRenderer& renderer, std::size_t subMesh, std::uint64_t signature) {
  const Rest* const before = Before(renderer, subMesh);
  // The first sight of a signature counts 0 and each repeat adds one, so a sub-mesh is kept from
  // its eleventh equal drawing on.
  const int drawings = before && before->signature == signature ? before->drawings + 1 : 0;
  m_now.push_back({&renderer, subMesh, signature, drawings});
  const bool kept = drawings >= kRestingDrawings;
  if (kept) m_kept.Add(signature);
  return kept;
}

const std::shared_ptr<RenderTexture>& StillPicture::Canvas(glm::ivec2 size) {
  if (!m_picture || m_picture->Size() != size)
    m_picture = std::make_shared<RenderTexture>(size, PixelFormat::Rgba8, DepthBuffer::Attached);
  // The caller is about to draw over the picture, so it counts as holding nothing until Drawn is
  // called.
  m_drawn = 0;
  return m_picture;
}

}  // namespace velmo
