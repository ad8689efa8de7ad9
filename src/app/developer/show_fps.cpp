/*
 * Counts frames and, about once a second, shows their rate on a label and starts the count again.
 */
#include "app/developer/show_fps.h"

#include "engine/host/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/rect.h"

namespace velmo {
namespace {

constexpr double kSampleTime = 1;
constexpr double kGoodFrame = 50;
constexpr double kBadFrame = 30;

}  // namespace

void ShowFps::OnCreate() {
  Object().GetOrAdd<Rect>().place = ParseFields<Placement>(R"("left 0 size 500x50")");
  m_label = Object().GetOrAdd<Label>();
  m_label->size = 20;
  m_countedSince = Time::Real();
}

void ShowFps::OnUpdate() {
  ++m_frames;
  const double seconds = Time::Real() - m_countedSince;
  if (seconds < kSampleTime) return;
  // Divides by the time that really passed: 61 frames in 1.02 s show 59.8.
  const double rate = std::exchange(m_frames, 0) / seconds;
  m_countedSince = Time::Real();
  m_label->SetText(fmt::format("{:.1f}", rate));
  // Exactly 50 is yellow, exactly 30 red.
  m_label->color = ParseColor(rate > kGoodFrame ? "#00FF00" : rate > kBadFrame ? "#FFFF00" : "#FF0000");
}

}  // namespace velmo
