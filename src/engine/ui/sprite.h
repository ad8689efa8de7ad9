#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace velmo {

class Atlas;

// The way a fill grows; the round one begins at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise };
std::span<const std::string_view> EnumNames(FillDirection);
// Of a straight fill.
Vec2 Heading(FillDirection direction);

// A named shape of an atlas, tinted by the colour; without a name, the plain colour.
class Sprite : public Graphic {
 public:
  std::shared_ptr<Atlas> atlas;  // the UiRoot's when null
  std::optional<float> radius;   // of the corners, in place of the shape's own
  float fill = 1;                // the share that is drawn
  FillDirection fillDirection = FillDirection::Right;

  const std::string& Name() const { return m_name; }
  // Fails when the atlas has no such shape.
  void SetName(std::string_view name);
  // As drawn: never more than half of the box.
  float CornerRadius() const;

  void Describe(FieldList& fields) override;

 private:
  void OnStart() override { SetName(m_name); }
  void Paint(Painter& painter) override;
  void PaintWhole(Painter& painter) const;
  const std::shared_ptr<Atlas>& CurrentAtlas() const;

  std::string m_name;
};

}  // namespace velmo
