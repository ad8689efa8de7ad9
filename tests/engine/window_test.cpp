/*
 * Runs the engine in a real window on a virtual display, and works it with real mouse and key
 * events. A lit, skinned figure before a wall shares the screen with the widget gallery, and two
 * widgets are wired to bend and thicken it. Results are read from the display's own pixels or from
 * the widgets. As events and frames arrive in their own time, each check runs frames until it
 * holds or a time limit passes.
 */
#include "engine/base/file.h"
#include "engine/host/window/window_host.h"
#include "engine/render/light.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/named.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/picture.h"
#include "engine/ui/probe.h"
#include "support/drawing_test.h"
#include "support/virtual_display.h"

namespace velmo {
namespace {

constexpr glm::ivec2 kScreen{1280, 720};
constexpr Color kCoral{1, 0.45f, 0.35f, 1};

// An upright capsule 2 high. Its upper half follows the second bone, and its blend shape doubles its girth.
std::shared_ptr<Mesh> Figure() {
  // Stacks 41 rings of 24 vertices from the bottom pole to the top one and joins neighbouring
  // rings with triangles.
  constexpr int kRings = 40;
  constexpr int kAround = 24;
  constexpr float kRadius = 0.2f;
  auto mesh = std::make_shared<Mesh>();
  // Each pose takes the mesh into its bone's space. The second bone rests at height 1, where the
  // scene puts Waist, so its pose moves down by 1.
  mesh->bindPoses = {Mat4(1), Transform{.position = -kUp}.Matrix()};
  mesh->blendShapes = {{"Stout"}};
  for (std::uint32_t i = 0; i < (kRings + 1) * kAround; ++i) {
    // The whole-number division gives the ring. Heights run from 0 through 1 at ring 20 to 2 at
    // ring 40, closer together at the rounded ends.
    const float height = 1 - std::cos(glm::radians(180.0f * (i / kAround) / kRings));
    // Is 0 along the straight side and goes to -1 at the bottom pole and 1 at the top; at height 0
    // it is (0 - 0.2) / 0.2.
    const float rise = (height - glm::clamp(height, kRadius, 2 - kRadius)) / kRadius;
    // The ring narrows as rise nears 1 or -1. The max keeps a rounding error at a pole from giving
    // the root of a negative number.
    const Vec3 out =
        AngleAxis(360.0f * i / kAround, kUp) * kForward * std::sqrt(std::max(1 - rise * rise, 0.0f));
    // The weights pass smoothly from the lower to the upper bone around the waist, so the bend has
    // no crease, and they add up to 1.
    const float upper = glm::smoothstep(0.7f, 1.3f, height);
    mesh->vertices.push_back({out * kRadius + kUp * height, out + kUp * rise});
    mesh->influences.push_back({{0, 1, 0, 0}, {1 - upper, upper, 0, 0}});
    mesh->blendShapes[0].offsets.push_back({i, out * kRadius});
    // The first ring has none below it to be joined to.
    if (i < kAround) continue;
    // Wraps around within the ring: for 47, the last vertex of the second ring, it is 24 and not
    // 48.
    const std::uint32_t next = i - i % kAround + (i + 1) % kAround;
    mesh->indices.insert(mesh->indices.end(), {i - kAround, next - kAround, next, i - kAround, next, i});
  }
  mesh->subMeshes = {{0, static_cast<std::uint32_t>(mesh->indices.size())}};
  return mesh;
}

// Every widget around a figure that stands before a wall, in a real window with a real mouse and keyboard.
class WindowDrawing : public testing::Test {
 protected:
  WindowDrawing() {
    Service<Graphics>().DrawToWindow([this] { window.Present(); });
    Build(R"({"children": [
      {"position": [0, 1, -5], "Camera": {}},
      {"name": "Light", "euler": [0, 45, 0], "Light": {"softShadows": true}},
      {"name": "Wall", "position": [0, 1, 0.8], "scale": 12, "MeshRenderer": {}},
      {"name": "Figure", "position": [-0.3, 0, 0], "SkinnedMeshRenderer": {"bones": [".", "Waist"]},
       "children": [{"name": "Waist", "position": [0, 1, 0]}]}]})");
    Build(ReadFile(SourcePath("tests/engine/ui/gallery.json")).value());
    The<MeshRenderer>("Wall").mesh = Mesh::Quad();
    The<MeshRenderer>("Wall").materials = {Material::WithShader("Matte")};
    auto& figure = The<SkinnedMeshRenderer>("Figure");
    figure.mesh = Figure();
    figure.materials = {Material::WithShader("Character")};
    figure.properties.Set("_Color", kCoral);
    The<Picture>("Photo").texture = Texture::Plain(kCoral);
  }
  // Any error logged during a test fails it, even if all its own checks passed.
  ~WindowDrawing() override { EXPECT_THAT(log.Take(LogLevel::Error), testing::IsEmpty()); }

  void Build(const std::string& json) { Template::Decode({"Test", ".json", json})->Instantiate(scene); }
  template <class T = SceneObject>
  T& The(std::string_view name) {
    return RequireNamed<T>(scene, name);
  }

  // Runs frames until the condition holds, for half a minute at most.
  bool Soon(const std::function<bool()>& condition) {
    // Measured by the clock and not in frames, as the speed of drawing differs between machines.
    for (const double deadline = window.MonotonicSeconds() + 30; window.MonotonicSeconds() < deadline;) {
      engine.RunFrame();
      if (condition()) return true;
    }
    return false;
  }
  // Pixels count from the top left.
  bool SoonShows(glm::ivec2 pixel, const std::function<bool(Color)>& looksRight) {
    return Soon([&] { return looksRight(ToColor(display.Screen().At(pixel.x, pixel.y))); });
  }
  void OperateAt(std::string_view name, const std::string& commands) {
    const glm::ivec2 pixel = probe::TapPoint(The(name));
    // Tap points count from the bottom and the mouse from the top, so y is turned over.
    display.Operate(fmt::format("mousemove {} {} {}", pixel.x, kScreen.y - pixel.y, commands));
  }

  // The order matters: the window needs the display, the engine needs the window and the folder,
  // and the scene needs the engine. They are destroyed in reverse, and the log outlives them all.
  LogRecorder log;
  TemporaryFolder folder;
  VirtualDisplay display{kScreen};
  WindowHost window{{.title = "Gallery", .size = kScreen}};
  Engine engine{window, {.dataFolder = folder.Path()}};
  SceneObject& scene = SceneObject::Create("Scene");
};

TEST_F(WindowDrawing, WidgetsAnswerRealClicksAndKeysAndMoveAShadowedFigure) {
  const auto isWarm = [](Color color) { return color.r > color.b + 0.3f; };
  const auto isLitWall = [](Color color) { return color.b > 0.7f; };
  const auto isShadow = [](Color color) { return color.b > 0.2f && color.r < 0.6f; };
  constexpr glm::ivec2 kHead{580, 200};
  // Shows the wall beside the thin figure, and the figure itself once the slider has made it
  // stout.
  constexpr glm::ivec2 kBesideTheLegs{520, 500};
  constexpr glm::ivec2 kShadowOfTheHead{725, 220};
  constexpr glm::ivec2 kShadowOfTheLegs{725, 460};
  The<Button>("StartBtn").onClick = [&] { The("Waist").SetLocalEuler({0, 0, -70}); };
  The<Slider>("Slider").onChange = [&](float value) {
    The<SkinnedMeshRenderer>("Figure").SetBlendShapeWeight(0, 100 * value);
  };

  ASSERT_TRUE(SoonShows({860, 650}, isWarm)) << "the start button";
  EXPECT_TRUE(SoonShows({90, 170}, isWarm)) << "the picture";
  EXPECT_TRUE(SoonShows(kHead, isWarm));
  EXPECT_TRUE(SoonShows(kBesideTheLegs, isLitWall));
  EXPECT_TRUE(SoonShows(kShadowOfTheHead, isShadow));

  // Dragging to the right raises the value, which the listener turns into the blend shape's weight
  // of up to 100.
  OperateAt("Slider", "mousedown 1 mousemove_relative 200 0 mouseup 1");
  EXPECT_TRUE(SoonShows(kBesideTheLegs, isWarm));
  OperateAt("StartBtn", "click 1");
  // Bending at the waist takes the head and its shadow away. The legs follow the other bone, so
  // their shadow must stay.
  EXPECT_TRUE(SoonShows(kHead, isLitWall));
  EXPECT_TRUE(SoonShows(kShadowOfTheHead, std::not_fn(isShadow)));
  EXPECT_TRUE(SoonShows(kShadowOfTheLegs, isShadow));

  // Button 5 is a turn of the wheel downwards, so the list must both take the click and scroll.
  OperateAt("Second", "click 1 click 5");
  EXPECT_TRUE(Soon([&] { return The<Toggle>("Second").IsOn() && The<ScrollView>("List").Offset() > 50; }));
  OperateAt("Name", "click 1");
  // Keys sent before the input has the focus would be lost, so nothing is typed until then.
  ASSERT_TRUE(Soon([&] { return The<TextInput>("Name").HasFocus(); }));
  // Backspace removes the x. The rest is copied, Tab goes on to the password, and pasting there
  // and typing 7 gives Lin7.
  display.Operate("key L i n x BackSpace ctrl+a ctrl+c Tab ctrl+v 7");
  EXPECT_TRUE(Soon([&] { return The<TextInput>("Password").Text() == "Lin7"; }));
}

}  // namespace
}  // namespace velmo
