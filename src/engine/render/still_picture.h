#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace velmo {

// The part of a camera's picture that stays the same from one drawing to the next: the opaque things that
// have not changed for a while, seen from a camera that has not moved. It is drawn once, colour and depth,
// and each drawing after that puts it back and draws only the rest over it.
class StillPicture {
 public:
  // Whatever a drawing's pixels follow from goes into one of these.
  class Hash {
   public:
    template <class T>
    requires std::is_trivially_copyable_v<T> Hash& Add(const T& value) {
      return AddBytes(std::as_bytes(std::span(&value, 1)));
    }
    Hash& Add(std::string_view text) { return Add(text.size()).AddBytes(std::as_bytes(std::span(text))); }
    Hash& AddKeywords(const Keywords& keywords);
    // False for a texture that is drawn into, whose pixels change without its version.
    bool AddValues(const Properties& properties, const Shader* onlyOf = nullptr);
    std::uint64_t Value() const { return m_value; }

   private:
    Hash& AddBytes(std::span<const std::byte> bytes);

    std::uint64_t m_value = 14695981039346656037u;
  };

  // Of all that the pixels of one sub-mesh follow from, beyond the camera and the light; nothing for one that
  // may change unseen or is never kept: a skinned mesh, one that sends for cameras, anything but opaque.
  static std::optional<std::uint64_t> Signature(const MeshRenderer& renderer, const Material& material,
                                                std::size_t subMesh);

  // Begins a drawing; `view` hashes the camera, the target's size and the light.
  void Begin(std::uint64_t view);
  // Whether the sub-mesh has stayed the same long enough to be kept. Asked of each, in the same order each
  // time.
  bool Keeps(const MeshRenderer& renderer, std::size_t subMesh, std::uint64_t signature);
  // After the last: whether the picture shows what is kept, as it is now.
  bool IsCurrent() const { return m_picture && m_drawn == m_kept.Value(); }
  // Whether the view has rested long enough for the picture to be worth drawing again.
  bool IsSettled() const { return m_viewRested >= kRestingDrawings; }

  // What to draw the kept sub-meshes into; `Drawn` says when it holds them.
  const std::shared_ptr<RenderTexture>& Canvas(glm::ivec2 size);
  void Drawn() { m_drawn = m_kept.Value(); }
  const std::shared_ptr<RenderTexture>& Picture() const { return m_picture; }

 private:
  static constexpr int kRestingDrawings = 10;

  struct Rest {
    const MeshRenderer* renderer;
    std::size_t subMesh;
    std::uint64_t signature;
    int drawings;  // since it last changed
  };

  const Rest* Before(const MeshRenderer& renderer, std::size_t subMesh);

  std::vector<Rest> m_before;
  std::vector<Rest> m_now;
  std::size_t m_cursor = 0;
  std::uint64_t m_view = 0;
  int m_viewRested = 0;
  Hash m_kept;
  std::uint64_t m_drawn = 0;
  std::shared_ptr<RenderTexture> m_picture;
};

}  // namespace velmo
