#pragma once

#include "engine/ui/controls/control.h"

namespace velmo {

// A control that lights up under the mouse and darkens when pressed, in the shape of its object's Sprite.
class Button : public Control {
 protected:
  void Paint(Painter& painter) override;
};

// A button that a click switches over, before its click listener is called.
class Toggle : public Button {
 public:
  // Of the radio toggles under one parent at most one is on, and a click does not switch that one off.
  bool radio = false;
  Handle<SceneObject> onMark;  // active while the toggle is on
  Handle<SceneObject> offMark;
  // Also called for a change that code makes.
  std::function<void(bool on)> onChange;

  bool IsOn() const { return m_on; }
  void SetOn(bool on);

  void Describe(FieldList& fields) override;

 private:
  void OnCreate() override;
  void OnClick(Vec2) override { SetOn(radio || !m_on); }
  void ShowMarks();
  // The other radio toggle under this one's parent that is on.
  Handle<Toggle> Rival() const;

  bool m_on = false;
};

}  // namespace velmo
