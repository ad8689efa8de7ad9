/*
 * Measures the frame rate on every update and publishes it through a service, so that fps() can be
 * read without a meter at hand. The labels and the ping routine exist only with isOn, while the
 * rate is measured either way.
 */
#include "views/benchmark/fps.h"

#include "engine/host/time.h"
#include "engine/host/web_request.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/service.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/rect.h"

namespace velmo {
namespace {

constexpr double kPingSpacingSeconds = 1;

struct Published {
  float fps = 0;
};

Handle<Label> Overlay(SceneObject& parent, const char* name, const char* place) {
  SceneObject& object = SceneObject::Create(name, parent);
  object.Add<Rect>().place = ParseFields<Placement>(place);
  Label& label = object.Add<Label>();
  label.size = 26;
  label.markup = false;
  return label;
}

}  // namespace

float Fps::fps() { return Service<Published>().fps; }

void Fps::Describe(FieldList& fields) {
  fields.Add("isOn", isOn);
  fields.Add("ip", ip);
}

void Fps::OnCreate() {
  if (!isOn) return;
  m_rateLabel = Overlay(Object(), "FpsLabel", R"("right 0 top 0 size 150x60")");
  m_pingLabel = Overlay(Object(), "PingLabel", R"("right 0 top 30 size 150x60")");
  StartRoutine(Ping());
}

void Fps::OnUpdate() {
  // A frame without length would divide by zero below.
  if (Time::RealDelta() <= 0) return;
  _timeLeft -= Time::RealDelta();
  // A mean of rates, not frames over time: at scale 1, frames of 0.01 and 0.03 seconds add 100 and
  // 33.3 and give 66.7. At scale 0 a frame adds nothing but is still counted.
  _accum += Time::Scale() / Time::RealDelta();
  ++_frames;
  if (_timeLeft > 0) return;
  Service<Published>().fps = _accum / static_cast<float>(_frames);
  fpsFormat = fmt::format("{:.2f}FPS", fps());
  _accum = 0;
  _frames = 0;
  _timeLeft = _updateInterval;
  if (m_rateLabel) m_rateLabel->SetText(fpsFormat);
}

// An answer of any kind counts as a round trip.
Routine Fps::Ping() {
  for (;;) {
    if (ip.empty()) {
      m_pingLabel->SetText("Ping : None");
      co_return;
    }
    const double sent = Time::Real();
    const WebRequest request(ip);
    while (!request.IsDone()) co_await NextFrame();
    // A failed request shows "None" and the loop goes on, whereas an empty address ends it.
    const bool answered = request.ErrorText().empty();
    m_pingLabel->SetText(answered ? fmt::format("Ping:{:.0f}MS", (Time::Real() - sent) * 1000)
                                  : "Ping : None");
    co_await RealSeconds(kPingSpacingSeconds);
  }
}

}  // namespace velmo
