#pragma once

#include "engine/ui/widget.h"

namespace velmo {

enum class Flow { Column, Row };
std::span<const std::string_view> EnumNames(Flow);
inline Axis AxisOf(Flow flow) { return flow == Flow::Row ? kHorizontal : kVertical; }

// Lines its active children up, downward or to the right. Along the flow a child takes its own length or its
// content's, or with "fill" a share of what is left, and its edges are margins; across, it is anchored as
// usual.
class Table : public Widget {
 public:
  enum class Align { Start, Center, End };

  Flow flow = Flow::Column;
  float gap = 0;
  Vec2 padding{0};
  Align align = Align::Start;

  void Describe(FieldList& fields) override;

 private:
  class Shares;

  void Join(Node& node) override { node.layout = this; }
  float Measure(Node& node, Axis axis, float width) override;
  void PlaceChildren(Node& node) override;
};

std::span<const std::string_view> EnumNames(Table::Align);

// Puts its active children into equal cells, row by row from the top left.
class Grid : public Widget {
 public:
  int columns = 1;
  Vec2 cell{0};  // a width of 0 divides the grid's among the columns
  Vec2 gap{0};

  void Describe(FieldList& fields) override;

 private:
  void Join(Node& node) override { node.layout = this; }
  float Measure(Node& node, Axis axis, float width) override;
  void PlaceChildren(Node& node) override;
  int Columns() const { return std::max(columns, 1); }
};

}  // namespace velmo
