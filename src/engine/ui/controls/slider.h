#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/sprite.h"

namespace velmo {

// Shows a value from 0 to 1 by filling a sprite and moving a thumb, both children of its object.
class ProgressBar : public Widget {
 public:
  FillDirection direction = FillDirection::Right;  // one of the straight ones
  Handle<Sprite> fill;
  Handle<SceneObject> thumb;  // anchored to the bar's centre; may be left out

  float Value() const { return m_value; }
  // Keeps it within 0 to 1.
  void SetValue(float value) { m_value = value > 0 ? std::min(value, 1.0f) : 0; }
  // From the empty end to the full one, in units.
  Vec2 Run(const Box& box) const { return Heading(direction) * box.Size(); }

  void Describe(FieldList& fields) override;

 private:
  void Join(Node& node) override;
  void PlaceChildren(Node& node) override;

  float m_value = 0;
};

// Lets the player set a progress bar, by a click or by a drag along it.
class Slider : public Control {
 public:
  Handle<ProgressBar> bar;
  // Also called for a change that code makes.
  std::function<void(float value)> onChange;

  float Value() const { return bar->Value(); }
  void SetValue(float value);

  void Describe(FieldList& fields) override;

 private:
  void OnClick(Vec2 point) override;
  bool TakesDrag(Axis mostlyAlong) const override { return bar && Heading(bar->direction)[mostlyAlong] != 0; }
  void OnDrag(Vec2 point, Vec2) override { OnClick(point); }
};

}  // namespace velmo
