#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/text/shaped_text.h"
#include "engine/ui/text/text_editor.h"

namespace velmo {

// A field for one line of text. It takes the keyboard from a click until Enter, Escape or a click elsewhere;
// Tab passes it to the next field.
class TextInput : public Control {
 public:
  bool password = false;  // shows dots, and cannot be copied from
  float size = 32;
  Color color = kWhite;
  Vec2 margins{24};                 // left and right of the text
  Handle<SceneObject> placeholder;  // active while there is no text
  Handle<SceneObject> focusMark;    // active while the field has the keyboard

  const std::string& Text() const { return m_editor.Text(); }
  void SetText(std::string_view text);
  // What is on the screen: with the input method's unfinished text, or an asterisk for each dot.
  const std::string& ShownText() { return Shaped(); }

  bool HasFocus() const;
  void Describe(FieldList& fields) override;

 private:
  friend class UserInterface;

  void OnCreate() override { Changed(); }
  void OnDisable() override;
  void OnPress(Vec2 point) override;
  bool TakesDrag(Axis mostlyAlong) const override { return mostlyAlong == kHorizontal; }
  void OnDrag(Vec2 point, Vec2) override;
  void Paint(Painter& painter) override;

  void PaintText(Painter& painter, Vec2 pen) const;
  void Take(const KeyEvent& key);
  void Take(const TextEvent& text);
  void Changed();
  const std::string& Shaped();
  Box Room() const;
  // From the start of the shown text, in units.
  float OffsetOf(int position);
  int PositionAt(Vec2 point);
  Vec2 CaretPixel();

  TextEditor m_editor;
  std::string m_composition;
  std::string m_shown;
  ShapedText m_shaped;
  std::optional<bool> m_shapedAsPassword;  // nothing once the text has changed
  float m_scroll = 0;
  double m_changedAt = 0;
};

}  // namespace velmo
