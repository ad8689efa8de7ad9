#include "engine/ui/controls/scroll_view.h"

#include "engine/host/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"

namespace velmo {
namespace {

constexpr float kFriction = 5;        // a second: a glide covers its first speed divided by this
constexpr float kSpeedTracking = 30;  // a second: how soon the speed follows the pointer's
constexpr float kRestingSpeed = 10;
constexpr float kUnitsPerNotch = 140;
constexpr float kEntryMargin = 8;  // keeps the outline of a chosen entry in view
constexpr float kRoundingSlack = 0.5f;

constexpr float kBarGap = 6;
constexpr float kBarWidth = 6;
constexpr float kShortestBar = 48;
constexpr Color kBarColor{1, 1, 1, 0.3f};

constexpr float kCutSlack = 1;  // units that an edge may cut off a row's box, which holds some air
constexpr float kTallestHeading = 64;

// An edge, along y, moved `way` (1 up, -1 down) out of the line of a paragraph that it would cut: to the gap
// between two of its lines. Nothing when it cuts no paragraph; a card, a picture or a line of its own may
// show in part, as the sign that there is more.
std::optional<float> EdgeClear(const Node& node, float edge, float way) {
  const Handle<Label> label = node.object->Get<Label>();
  if (!label || !label->IsLive()) return std::nullopt;
  const Box box = node.spot.warp(node.spot.box);
  if (edge <= box.min.y + kCutSlack || edge >= box.max.y - kCutSlack) return std::nullopt;
  const float top = box.max.y - label->padding.y;
  const float bottom = box.min.y + label->padding.y;
  const float pitch = ShapedText::kLineHeight * label->size;
  if (edge >= top || edge <= bottom || top - bottom < 1.5f * pitch) return std::nullopt;
  const float lines = (top - edge) / pitch;
  const float gap = top - (way > 0 ? std::floor(lines + 1e-3f) : std::ceil(lines - 1e-3f)) * pitch;
  return std::abs(gap - edge) < kCutSlack ? std::nullopt : std::optional(gap);
}

// Draws an edge back until it cuts no descendant of the node. Each move is away from the window's middle, so
// this ends.
float EdgeBetweenRows(Node& node, float edge, float way) {
  for (bool moved = true; moved;) {
    moved = false;
    for (Node* row = &node + 1; row <= &node + node.descendants; ++row) {
      if (const std::optional<float> clear = EdgeClear(*row, edge, way)) {
        edge = *clear;
        moved = true;
      }
    }
  }
  return edge;
}

// A single line of text, with an icon perhaps, but no card or picture behind it.
bool IsHeading(Node& node) {
  if (node.spot.box.Size().y > kTallestHeading) return false;
  int labels = 0;
  for (Node* part = &node; part <= &node + node.descendants; ++part) {
    if (part->object->Get<Sprite>()) return false;
    labels += part->object->Get<Label>() ? 1 : 0;
  }
  return labels == 1;
}

// The top of a heading that the bottom edge would leave with nothing of what it heads.
std::optional<float> HeadingLeftAlone(Node& list, float edge) {
  for (Node* node = &list + 1; node <= &list + list.descendants; ++node) {
    const Table* const table = dynamic_cast<const Table*>(node->layout);
    if (!table || table->flow != Flow::Column) continue;
    Node* above = nullptr;
    std::optional<float> top;
    node->ForContent([&](Node& row) {
      const Box box = row.spot.warp(row.spot.box);
      if (above && box.max.y <= edge + kCutSlack && IsHeading(*above))
        top = above->spot.warp(above->spot.box).max.y;
      above = box.min.y >= edge - kCutSlack ? &row : nullptr;
    });
    if (top) return top;
  }
  return std::nullopt;
}

}  // namespace

void ScrollView::ScrollTo(float offset) {
  m_offset = std::max(offset, 0.0f);
  m_speed = m_dragged = 0;
}

void ScrollView::ScrollTo(const SceneObject& entry) {
  const Spot* const spot = Ui().Arrange().Find(entry);
  if (!spot) return;
  const Box& window = Where().box;
  const float way = flow == Flow::Row ? spot->box.min.x - window.min.x : window.max.y - spot->box.max.y;
  ScrollTo(std::min(m_offset + way - kEntryMargin, m_range));
}

void ScrollView::Describe(FieldList& fields) { fields.Add("flow", flow); }

void ScrollView::Join(Node& node) {
  node.layout = this;
  node.clipsChildren = true;
}

void ScrollView::PlaceChildren(Node& node) {
  const Axis axis = AxisOf(flow);
  Box room = node.spot.box;
  const float excess = node.MeasureChildren(axis, room.Size().x) - room.Size()[axis];
  m_range = excess > kRoundingSlack ? excess : 0;
  m_offset = std::min(m_offset, m_range);
  room = room.Union(room.Moved(-Onward() * m_range));
  node.AnchorChildren(room.Moved(Onward() * m_offset));
}

void ScrollView::Arranged(Node& node) {
  if (flow != Flow::Column || m_range <= 0 || IsPressed() || m_speed != 0) return;
  Box window = node.spot.Visible(node.spot.box);
  window.min.y = EdgeBetweenRows(node, window.min.y, 1);
  if (const std::optional<float> heading = HeadingLeftAlone(node, window.min.y)) window.min.y = *heading;
  window.max.y = EdgeBetweenRows(node, window.max.y, -1);
  if (window.max.y <= window.min.y) return;  // a row longer than the window: better cut than nothing
  for (Node* below = &node + 1; below <= &node + node.descendants; ++below)
    below->spot.clip = below->spot.clip.Overlap(window);
}

void ScrollView::Paint(Painter& painter) {
  if (m_range <= 0) return;
  const Box& box = Where().box;
  const float window = box.Size()[AxisOf(flow)];
  const float length = std::max(window * window / (window + m_range), kShortestBar);
  const float start = (window - length) * m_offset / m_range;
  const Vec2 corner = flow == Flow::Row ? Vec2(box.min.x + start, box.min.y - kBarGap - kBarWidth)
                                        : Vec2(box.max.x + kBarGap, box.max.y - start - length);
  Vec2 size(kBarWidth);
  size[AxisOf(flow)] = length;
  painter.FillRounded({corner, corner + size}, kBarWidth / 2, kBarColor);
}

void ScrollView::OnUpdate() {
  const float delta = Time::RealDelta();
  if (delta <= 0) return;
  if (IsPressed() || m_dragged != 0) {
    m_speed = Lerp(m_speed, std::exchange(m_dragged, 0) / delta, kSpeedTracking * delta);
  } else if (std::abs(m_speed) > kRestingSpeed) {
    const float lost = m_speed * (1 - std::exp(-kFriction * delta));
    ScrollBy(lost / kFriction);
    m_speed = m_offset > 0 && m_offset < m_range ? m_speed - lost : 0;
  }
}

void ScrollView::OnDrag(Vec2, Vec2 movement) {
  const float way = glm::dot(movement, Onward());
  ScrollBy(way);
  m_dragged += way;
}

bool ScrollView::OnWheel(Vec2 notches) {
  if (m_range <= 0) return false;
  const float turn = flow == Flow::Row ? notches.x - notches.y : -notches.y;
  m_speed += turn * kUnitsPerNotch * kFriction;
  return true;
}

}  // namespace velmo
