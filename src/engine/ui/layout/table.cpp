/*
 * Measures and places children in a column, a row or a grid of equal cells. For a table, Shares
 * first divides the length along the flow; PlaceChildren then cuts the room into slots of those
 * lengths and lets each child anchor itself in its slot. Measure uses the same shares for a row's
 * height, so that it agrees with the later placing.
 */
#include "engine/ui/layout/table.h"

#include "engine/scene/fields.h"

namespace velmo {

using enum Anchoring::Sizing;

std::span<const std::string_view> EnumNames(Flow) {
  static constexpr std::string_view kNames[] = {"column", "row"};
  return kNames;
}

std::span<const std::string_view> EnumNames(Table::Align) {
  static constexpr std::string_view kNames[] = {"start", "center", "end"};
  return kNames;
}

// How the room along the flow is divided. In a row that is too short, children without a length give way.
class Table::Shares {
 public:
  Shares(const Table& table, Node& node, Vec2 room) : m_axis(AxisOf(table.flow)), m_roomWidth(room.x) {
    float yielding = 0;
    int fillers = 0;
    // The loop takes off a gap for each child, one more than lie between them, so one is added
    // beforehand.
    m_spare = room[m_axis] + table.gap;
    node.ForContent([&](Node& child) {
      const Anchoring& anchoring = child.Along(m_axis);
      // At this point m_fill is 0 and m_squeeze is 1, so fillers count as nothing and the others
      // with their full wish.
      const float length = LengthOf(child);
      m_spare -= length + anchoring.Margins() + table.gap;
      fillers += anchoring.sizing == Fill;
      if (anchoring.sizing == Auto) yielding += length;
    });
    // Fillers use up the whole spare length, which leaves Align nothing to shift.
    if (m_spare > 0 && fillers > 0) m_fill = std::exchange(m_spare, 0) / fillers;
    if (m_spare < 0 && yielding > 0 && m_axis == kHorizontal) {
      // In a row of 100 without gaps, a fixed child of 40 and two Auto children of 40 are 20 too
      // long. The squeeze is 1 - 20 / 80 = 0.75, so both Auto children get 30.
      m_squeeze = std::max(1 + std::exchange(m_spare, 0) / yielding, 0.0f);
    }
  }

  float Spare() const { return m_spare; }

  float LengthOf(Node& child) const {
    const Anchoring& anchoring = child.Along(m_axis);
    if (anchoring.sizing == Fill) return m_fill;
    // WantedRoom is used because, for a height, it first finds the child's width in the room; its
    // margins are then taken off again.
    const float wanted = child.WantedRoom(m_axis, m_roomWidth) - anchoring.Margins();
    return anchoring.sizing == Auto ? wanted * m_squeeze : wanted;
  }

 private:
  Axis m_axis;
  float m_roomWidth;
  float m_spare;
  float m_fill = 0;
  float m_squeeze = 1;
};

void Table::Describe(FieldList& fields) {
  fields.Add("flow", flow);
  fields.Add("gap", gap);
  fields.Add("padding", padding);
  fields.Add("align", align);
}

float Table::Measure(Node& node, Axis axis, float width) {
  const float roomWidth = width - 2 * padding.x;
  float length = 0;
  if (axis == AxisOf(flow)) {
    node.ForContent([&](Node& child) { length += child.WantedRoom(axis, roomWidth) + gap; });
    // The last child's gap is taken off; without children this would be negative, hence the limit.
    length = std::max(length - gap, 0.0f);
  } else if (flow == Flow::Row) {
    // Heights depend on the widths that remain after filling and squeezing. The room's height
    // plays no part here.
    const Shares shares(*this, node, {roomWidth, 0});
    node.ForContent([&](Node& child) {
      length = std::max(length, child.Wanted(axis, shares.LengthOf(child)) + child.Along(axis).Margins());
    });
  } else {
    length = node.MeasureChildren(axis, roomWidth);
  }
  return length + 2 * padding[axis];
}

void Table::PlaceChildren(Node& node) {
  const Axis axis = AxisOf(flow);
  const Box room = node.spot.box.Inset(padding);
  const Shares shares(*this, node, room.Size());
  // Align counts 0, 1, 2, so 30 spare units shift the children by 0, 15 or 30.
  float taken = shares.Spare() * static_cast<int>(align) / 2;
  node.ForContent([&](Node& child) {
    const float length = shares.LengthOf(child) + child.Along(axis).Margins();
    Box slot = room;
    // The y axis points up, so a column fills from room.max.y downward.
    slot.min[axis] = flow == Flow::Row ? room.min.x + taken : room.max.y - taken - length;
    slot.max[axis] = slot.min[axis] + length;
    child.PlaceIn(slot);
    taken += length + gap;
  });
}

void Grid::Describe(FieldList& fields) {
  fields.Add("columns", columns);
  fields.Add("cell", cell);
  fields.Add("gap", gap);
}

float Grid::Measure(Node& node, Axis axis, float) {
  int count = 0;
  node.ForContent([&](Node&) { ++count; });
  // Rows are rounded up: 7 children in 3 columns need 3 rows.
  const int cells = axis == kHorizontal ? std::min(count, Columns()) : (count + Columns() - 1) / Columns();
  return std::max(cells * (cell[axis] + gap[axis]) - gap[axis], 0.0f);
}

void Grid::PlaceChildren(Node& node) {
  const Box& room = node.spot.box;
  // Adding one gap makes every column a cell plus a gap: 320 wide with 3 columns and gaps of 10
  // gives 330 / 3 - 10 = 100.
  const Vec2 size(cell.x > 0 ? cell.x : (room.Size().x + gap.x) / Columns() - gap.x, cell.y);
  int index = 0;
  node.ForContent([&](Node& child) {
    const Vec2 step = Vec2(index % Columns(), index / Columns()) * (size + gap);
    const Vec2 corner(room.min.x + step.x, room.max.y - step.y - size.y);
    child.PlaceIn({corner, corner + size});
    ++index;
  });
}

}  // namespace velmo
