#pragma once

#include "engine/base/file.h"
#include "engine/scene/named.h"
#include "engine/ui/probe.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace velmo {

// A screen on which a unit is a pixel, and a mouse and a keyboard for it.
class UiTest : public EngineTest {
 protected:
  using enum PointerEvent::Phase;

  UiTest() { host.screenSize = {1920, 1080}; }

  // Takes the root's children, without the brackets around them.
  void Show(const std::string& children) {
    root = Build(R"({"UiRoot": "UIAtlas/UI0/Atlas0", "children": [)" + children + "]}");
    RunFrames();
  }
  void ShowGallery() {
    root = Build(ReadFile(SourcePath("tests/engine/ui/gallery.json")).value());
    RunFrames();
  }

  template <class T = SceneObject>
  T& The(std::string_view name) {
    return RequireNamed<T>(*root, name);
  }
  // Left, bottom, width and height, rounded.
  std::vector<int> BoxOf(std::string_view name) {
    const Box box = Ui().Arrange().Find(The(name))->box;
    const glm::ivec4 rounded = glm::round(Vec4(box.min, box.Size()));
    return {rounded.x, rounded.y, rounded.z, rounded.w};
  }

  void Send(HostEvent event) {
    host.Post(std::move(event));
    RunFrames();
  }
  void Point(PointerEvent::Phase phase, Vec2 pixel, int pointer = PointerEvent::kMouse) {
    Send(PointerEvent{phase, pixel, pointer});
  }
  void TapAt(Vec2 pixel) {
    Point(Down, pixel);
    Point(Up, pixel);
  }
  void Tap(std::string_view path) { TapAt(probe::TapPoint(probe::Require(path))); }
  // In ten frames, after which it rests for as many as `restFrames`.
  void Drag(Vec2 from, Vec2 to, int restFrames = 30) {
    Point(Down, from);
    for (int step = 1; step <= 10; ++step) Point(Move, glm::mix(from, to, step / 10.0f));
    RunFrames(restFrames);
    Point(Up, to);
  }

  Handle<SceneObject> root;
};

}  // namespace velmo
