/*
 * Turns a value from 0 to 1 into a fill and a thumb position, and a point on the track back into a
 * value, both by way of the bar's run.
 */
#include "engine/ui/controls/slider.h"

#include "engine/scene/fields.h"

namespace velmo {

void ProgressBar::Describe(FieldList& fields) {
  fields.Add("value", m_value);
  fields.Add("direction", direction);
  fields.Add("fill", fill);
  fields.Add("thumb", thumb);
}

void ProgressBar::Join(Node& node) {
  node.layout = this;
  if (!fill) return;
  fill->fill = m_value;
  fill->fillDirection = direction;
}

void ProgressBar::PlaceChildren(Node& node) {
  const Box& box = node.spot.box;
  node.ForContent([&](Node& child) {
    child.PlaceIn(child.object == thumb.Get() ? box.Moved(Run(box) * (m_value - 0.5f)) : box);
  });
}

void Slider::SetValue(float value) {
  const float before = Value();
  bar->SetValue(value);
  if (Value() != before) Notify(onChange, Value());
}

void Slider::Describe(FieldList& fields) { fields.Add("bar", bar); }

void Slider::OnClick(Vec2 point) {
  const Box& track = bar->Where().box;
  const Vec2 run = bar->Run(track);
  // Projects the point onto the run: with a run of (200, 0), a click 50 units right of the centre
  // gives 0.5 + 10000 / 40000 = 0.75.
  SetValue(0.5f + glm::dot(point - track.Center(), run) / glm::dot(run, run));
}

}  // namespace velmo
