#pragma once

#include "engine/ui/text/markup.h"
#include "engine/ui/text/shaped_text.h"
#include "engine/ui/widget.h"

namespace velmo {

// Text that wraps in its box. What does not fit shrinks, and is then cut with an ellipsis.
class Label : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };
  // With Ellipsis the text keeps its size, and being cut is no fault.
  enum class Overflow { Shrink, Ellipsis };

  float size = 30;  // the em, in units
  bool bold = false;
  bool markup = true;  // off for anything that a player has typed
  Align align = Align::Left;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  Overflow overflow = Overflow::Shrink;
  Vec2 padding{0};

  const std::string& Text() const { return m_text; }
  void SetText(std::string_view text) { m_text = text; }
  // Without its markup.
  const std::string& PlainText() { return Shaped().plain; }

  // These tell of the text where it was last arranged.
  // The target of the link at a pixel of the screen, or nothing.
  std::string LinkAt(Vec2 pixel);
  Box TextBox();
  float FittedSize() { return Fitted().size; }
  bool IsCut() { return Fitted().cut; }
  bool LacksGlyphs();

  void Describe(FieldList& fields) override;

 private:
  struct Fitting {
    Vec2 room{-1};
    float askedSize = 0;
    float size = 0;
    bool cut = false;
    std::vector<ShapedText::Line> lines;
  };

  void Join(Node& node) override { node.layout = node.layout ? node.layout : this; }
  float Measure(Node& node, Axis axis, float width) override;
  void Paint(Painter& painter) override;

  Font& CurrentFont() const { return Font::Of(bold ? Typeface::Bold : Typeface::Regular); }
  // Each of these two works again only when what it depends on has changed.
  const StyledText& Shaped();
  const Fitting& Fitted();
  bool TrySize(float trial);
  void CutToRoom();
  std::size_t LinesThatFit() const;
  Box LineBox(std::size_t index) const;
  template <class Visitor>
  void ForGlyphs(std::size_t line, Visitor&& visit) const;

  std::string m_text;
  struct {
    std::string text;
    bool bold = false;
    bool markup = true;
  } m_shapedFrom;
  StyledText m_styled;
  ShapedText m_shaped;
  ShapedGlyph m_ellipsis{};
  float m_unwrappedWidth = 0;  // in ems
  float m_measuredWidth = -1;  // in ems
  std::vector<ShapedText::Line> m_measuredLines;
  Fitting m_fitting;
};

std::span<const std::string_view> EnumNames(Label::Align);
std::span<const std::string_view> EnumNames(Label::VerticalAlign);
std::span<const std::string_view> EnumNames(Label::Overflow);

}  // namespace velmo
