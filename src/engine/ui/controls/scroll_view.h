#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/layout/table.h"

namespace velmo {

// A window onto children that are as long as they ask to be: as a rule one table, grid or label. Its bar is
// drawn just outside its box. At rest, an edge of the window that would cut through a line of text draws back
// to the gap before it, and the bottom one takes along a heading that it would leave alone.
class ScrollView : public Control {
 public:
  Flow flow = Flow::Column;

  // In units from the start; never beyond the content's end once that has been arranged.
  float Offset() const { return m_offset; }
  void ScrollTo(float offset);
  void ScrollToStart() { ScrollTo(0); }
  // Scrolls until an active object of the content is at the start of the window, or as near as it can be.
  void ScrollTo(const SceneObject& entry);

  void Describe(FieldList& fields) override;

 private:
  void Join(Node& node) override;
  void PlaceChildren(Node& node) override;
  void Arranged(Node& node) override;
  void Paint(Painter& painter) override;
  void OnUpdate() override;
  void OnDisable() override { ScrollTo(m_offset); }
  void OnPress(Vec2) override { ScrollTo(m_offset); }
  bool TakesDrag(Axis mostlyAlong) const override { return m_range > 0 && mostlyAlong == AxisOf(flow); }
  void OnDrag(Vec2 point, Vec2 movement) override;
  bool OnWheel(Vec2 notches) override;

  // The way the content moves as the offset grows.
  Vec2 Onward() const { return flow == Flow::Row ? Vec2(-1, 0) : Vec2(0, 1); }
  void ScrollBy(float units) { m_offset = glm::clamp(m_offset + units, 0.0f, m_range); }

  float m_offset = 0;
  float m_range = 0;
  float m_speed = 0;    // units a second
  float m_dragged = 0;  // in this frame
};

}  // namespace velmo
