#pragma once

#include <optional>

#include "engine/resource/resource_store.h"
#include "engine/ui/widget.h"

namespace velmo {

class Texture;

// A whole texture, never distorted.
class Picture : public Graphic {
 public:
  // Cover fills the box and loses what sticks out; Contain shows all.
  enum class Fit { Cover, Contain };

  std::shared_ptr<Texture> texture;  // nothing is drawn without one
  Fit fit = Fit::Cover;
  float cropTop = 0.5f;  // of the height that Cover loses, the share taken from the top
  float radius = 0;

  // Decodes the texture at the path off the main thread, beside any others that are asked for meanwhile, and
  // shows it from the next frame that is drawn, which waits for it if need be. It replaces whatever texture
  // is set until then.
  void LoadInBackground(std::string_view path);

  void Describe(FieldList& fields) override;

 private:
  void Paint(Painter& painter) override;

  std::optional<ResourceRequest<Texture>> m_loading;
};

std::span<const std::string_view> EnumNames(Picture::Fit);

}  // namespace velmo
