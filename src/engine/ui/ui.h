#pragma once

#include "engine/ui/controls/pointers.h"

namespace velmo {

class Atlas;
class DrawList;
class Sheet;
class TextInput;

// The top of the user interface, whose box is the screen. A scene has one.
class UiRoot : public Component {
 public:
  static constexpr Vec2 kDesignSize{1920, 1080};

  // The screen is 1080 units high, or with this 1920 wide. A window too narrow for the design does the latter
  // in any case.
  bool fitWidth = false;
  std::shared_ptr<Atlas> atlas;

  float PixelsPerUnit() const;
  void Describe(FieldList& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// The user interface's two steps of the frame, and what it knows of the pointer and the keyboard.
class UserInterface {
 public:
  UserInterface();
  ~UserInterface();

  void TakeInput(std::span<const HostEvent> events);
  // Replaces the list's content.
  void Paint(DrawList& list);

  Handle<UiRoot> Root() const { return m_root; }
  // Brings every live widget's Where() up to date.
  const Arrangement& Arrange();
  Handle<Control> ControlAt(Vec2 pixel) { return Pointers::ControlAt(Arrange(), pixel); }

  // Where the mouse or a finger last was, in pixels; in a listener, where its event happened.
  Vec2 PointerPosition() const { return m_pointer; }
  // The pointer is on a control, or went down on one and is still held.
  bool HasPointer() { return m_pointers.HoldsControl() || ControlAt(m_pointer); }

  Handle<TextInput> Focus() const;
  void SetFocus(Handle<TextInput> input);

 private:
  friend class UiRoot;

  void Take(const PointerEvent& event);
  void Take(const KeyEvent& event);
  void FocusNext(int step);

  Handle<UiRoot> m_root;
  Arrangement m_arrangement;
  Pointers m_pointers;
  Vec2 m_pointer{-1};
  bool m_pointerIsMouse = false;
  Handle<Control> m_focus;
  std::unique_ptr<Sheet> m_sheet;  // made by the first painting
};

UserInterface& Ui();

}  // namespace velmo
