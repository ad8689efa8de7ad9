#pragma once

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

  void Describe(FieldList& fields) override;

 private:
  void Paint(Painter& painter) override;
};

std::span<const std::string_view> EnumNames(Picture::Fit);

}  // namespace velmo
