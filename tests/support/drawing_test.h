#pragma once

#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace velmo {

inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

// A small screen, a store that holds the shipped shaders, and a camera at the origin that looks along z at a
// black background. With its field of view of 90 degrees, what is 1 away fills the screen from -1 to 1.
class DrawingTest : public EngineTest {
 protected:
  static constexpr int kEdge = 128;

  DrawingTest();

  // A square that faces the camera.
  MeshRenderer& AddQuad(Vec3 position, Vec2 size, Color color, std::string_view shader = "Unlit");
  static Image Shot() { return Service<Graphics>().Shot(); }
  // x and y run from -1 to 1, y up.
  static Color ColorAt(const Image& image, Vec2 place);

  Handle<Camera> camera;
};

// In red, green and blue.
testing::Matcher<Color> IsNear(Color expected, float tolerance = 0.02f);

}  // namespace velmo
