/*
 * Sets up a square screen and a camera, puts coloured quads before it, and reads colours back from
 * the image. ColorAt turns a place on the screen into a pixel, and IsNear compares what it finds
 * with a tolerance.
 */
#include "support/drawing_test.h"

#include <filesystem>

namespace velmo {
namespace {

std::string Text(Color color) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b); }

MATCHER_P2(IsWithin, expected, tolerance, "is near " + Text(expected)) {
  *result_listener << "which is " << Text(arg);
  // Each channel must be near by itself; Vec3 drops the alpha.
  return glm::all(glm::lessThanEqual(glm::abs(Vec3(arg - expected)), Vec3(tolerance)));
}

}  // namespace

// The base class has already started the engine, which the scene objects below need. `Store::Own`
// gives a resource folder that may be written to.
DrawingTest::DrawingTest() : EngineTest(Store::Own) {
  std::filesystem::create_directories(settings.resourceFolder);
  std::filesystem::copy(SourcePath("content/shaders"), settings.resourceFolder + "/Shaders",
                        std::filesystem::copy_options::recursive);
  host.screenSize = {kEdge, kEdge};
  camera = SceneObject::Create("Camera").Add<Camera>();
  camera->fieldOfView = 90;
}

MeshRenderer& DrawingTest::AddQuad(Vec3 position, Vec2 size, Color color, std::string_view shader) {
  SceneObject& object = SceneObject::Create("Quad");
  object.SetLocal({position, kNoRotation, {size, 1}});
  auto& renderer = object.Add<MeshRenderer>();
  renderer.mesh = Mesh::Quad();
  renderer.materials = {Material::WithShader(shader)};
  renderer.materials[0]->properties.Set("_Color", color);
  return renderer;
}

Color DrawingTest::ColorAt(const Image& image, Vec2 place) {
  // Rows count downwards, so y is flipped. On 128 pixels, 0 gives 64, while 1 gives 128, which the
  // next line holds to 127.
  const glm::ivec2 pixel = (Vec2(place.x, -place.y) + 1.0f) / 2.0f * Vec2(image.size);
  return ToColor(image.At(std::min(pixel.x, image.size.x - 1), std::min(pixel.y, image.size.y - 1)));
}

testing::Matcher<Color> IsNear(Color expected, float tolerance) { return IsWithin(expected, tolerance); }

}  // namespace velmo
