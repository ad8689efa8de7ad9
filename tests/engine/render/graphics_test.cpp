/*
 * Draws small scenes, reads the picture back and compares the colour at chosen points before and
 * after a change. Points run from -1 to 1 with y up, and the view reaches as far to each side as
 * it is deep: picture point 0.5 is x 1 at depth 2. The engine may keep a still picture of what
 * rests, so several tests draw many times to get to that state before they compare. `DenseDrawing`
 * adds shaders of its own and sets a dense mesh against a plain one of the same shape.
 */
#include <thread>

#include "engine/render/image_effect.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "support/drawing_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using GraphicsDrawing = DrawingTest;

TEST_F(GraphicsDrawing, ShowsTheNearestFrontFaceOnTheCamerasLayers) {
  // A blue wall fills the view, and each quarter has one quad before it: a front face, a back
  // face, one on a hidden layer and a half-transparent one. Where a quad is left out, the blue
  // shows.
  AddQuad({0, 0, 2}, {4, 4}, kBlue);
  AddQuad({0.5f, 0.5f, 1}, {1, 1}, kRed);
  AddQuad({-0.5f, 0.5f, 1}, {1, 1}, kRed).Object().SetLocalEuler({0, 180, 0});
  AddQuad({-0.5f, -0.5f, 1}, {1, 1}, kRed).Object().layer = 5;
  AddQuad({0.5f, -0.5f, 1}, {1, 1}, {0, 1, 0, 0.5f}).materials[0]->MakeTransparent();
  camera->cullingMask = ~MaskOf(5);

  const Image shot = Shot();
  EXPECT_THAT(ColorAt(shot, {0.5f, 0.5f}), IsNear(kRed));
  EXPECT_THAT(ColorAt(shot, {-0.5f, 0.5f}), IsNear(kBlue));
  EXPECT_THAT(ColorAt(shot, {-0.5f, -0.5f}), IsNear(kBlue));
  // Half of green over half of blue.
  EXPECT_THAT(ColorAt(shot, {0.5f, -0.5f}), IsNear({0, 0.5f, 0.5f, 1}));
}

TEST_F(GraphicsDrawing, ATextureStandsUprightAndShowsItsEdits) {
  const auto texture = std::make_shared<Texture>(Image({2, 2}, ToPixel(kBlue)));
  // Row 0 is the top of the image, so this pixel has to come out at the upper left.
  texture->EditPixels().At(0, 0) = ToPixel(kRed);
  AddQuad({0, 0, 1}, {2, 2}, kWhite).materials[0]->properties.Set("_MainTex", texture);
  EXPECT_THAT(ColorAt(Shot(), {-0.9f, 0.9f}), IsNear(kRed));

  // The texture has been drawn once by now, so the edit must also replace what was kept from that
  // drawing.
  texture->EditPixels().At(0, 0) = ToPixel(kGreen);
  EXPECT_THAT(ColorAt(Shot(), {-0.9f, 0.9f}), IsNear(kGreen));
}

TEST_F(GraphicsDrawing, AMipmappedTextureSeenSmallShowsTheMeanOfItsPixels) {
  const auto stripes = std::make_shared<Texture>(Image({64, 48}, ToPixel(kRed)));
  for (int y = 0; y < 48; ++y) {
    // Odd columns turn blue and even ones stay red, so the mean is half of each.
    for (int x = 1; x < 64; x += 2) stripes->EditPixels().At(x, y) = ToPixel(kBlue);
  }
  // The quad takes a tenth of the picture's width; without smaller levels a pixel could hit a
  // single stripe and show pure red or blue.
  stripes->sampling.mipmaps = true;
  const std::shared_ptr<Material> material = AddQuad({0, 0, 1}, {0.2f, 0.2f}, kWhite).materials[0];
  material->properties.Set("_MainTex", stripes);
  const Color seen = ColorAt(Shot(), {0, 0});

  // The expected colour is drawn through the same material, so whatever the shader does to a
  // colour happens to both.
  material->properties.Set("_MainTex", Texture::Plain({0.5f, 0, 0.5f, 1}));
  EXPECT_THAT(seen, IsNear(ColorAt(Shot(), {0, 0})));
}

TEST_F(GraphicsDrawing, AFrameThatWarmsUpIsDrawnAsAnyOther) {
  AddQuad({0, 0, 1}, {1, 1}, kRed);
  const Image before = Shot();
  Service<Graphics>().WarmUp();
  EXPECT_EQ(Shot().pixels, before.pixels);
}

TEST_F(GraphicsDrawing, BonesAndBlendShapesMoveTheSkin) {
  const std::shared_ptr<Mesh> mesh = Mesh::Quad();
  // With identity bind poses the corners are taken as places relative to the bone, so the quad
  // stands wherever the bone does.
  mesh->bindPoses = {Mat4(1), Mat4(1)};
  // All four corners follow bone 1, so moving `bone` must move the whole quad although the skin's
  // own object stays.
  mesh->influences.assign(4, {.bones = {1, 0, 0, 0}});
  mesh->blendShapes = {{"Tall", {{0, kUp}, {1, kUp}}}};
  SceneObject& bone = SceneObject::Create("Bone");
  auto& skin = SceneObject::Create("Skin").Add<SkinnedMeshRenderer>();
  skin.mesh = mesh;
  skin.materials = {Material::WithShader("Unlit")};
  skin.bones = {skin.Object(), bone};

  bone.SetPosition({-1, 0, 2});
  EXPECT_THAT(ColorAt(Shot(), {-0.5f, 0}), IsNear(kWhite));
  bone.SetPosition({1, 0, 2});
  EXPECT_THAT(ColorAt(Shot(), {-0.5f, 0}), IsNear(kBlack));
  EXPECT_THAT(ColorAt(Shot(), {0.5f, 0.4f}), IsNear(kBlack));
  // Weights go to 100, so 50 lifts the top edge by half a unit, from 0.5 to 1. At depth 2 that is
  // from 0.25 to 0.5 in the picture: 0.4 is now covered and 0.6 is still not.
  skin.SetBlendShapeWeight(0, 50);
  EXPECT_THAT(ColorAt(Shot(), {0.5f, 0.4f}), IsNear(kWhite));
  EXPECT_THAT(ColorAt(Shot(), {0.5f, 0.6f}), IsNear(kBlack));
}

TEST_F(GraphicsDrawing, SoftShadowsFallAwayFromTheLightWhileTheyAreOn) {
  AddQuad({0, 0, 2}, {4, 4}, kWhite, "Matte");
  AddQuad({-1, 0, 1}, {0.6f, 0.6f}, kRed, "Character");
  auto& light = SceneObject::Create("Light").Add<Light>();
  // The light now shines to the right as much as forward, so the shadow of the quad at x -1 falls
  // one unit further on, around x 0 of the wall.
  light.Object().SetEuler({0, 45, 0});
  const Color lit = ColorAt(Shot(), {0, 0});

  light.softShadows = true;
  const Image shot = Shot();
  // Full shade takes away the part of the light that `shadowStrength` names.
  EXPECT_NEAR(ColorAt(shot, {0, 0}).r, lit.r * (1 - light.shadowStrength), 0.02f);
  EXPECT_THAT(ColorAt(shot, {0.5f, 0}), IsNear(lit));
  // The shadow is 0.6 wide at depth 2 and so ends at 0.15 in the picture. Just inside that, a soft
  // edge must be brighter than the middle and darker than the open wall.
  const float atTheEdge = ColorAt(shot, {0.145f, 0}).r;
  EXPECT_TRUE(atTheEdge > ColorAt(shot, {0, 0}).r && atTheEdge < lit.r) << atTheEdge;
}

TEST_F(GraphicsDrawing, SweatShowsOnlyWithItsKeywordAndAnAmount) {
  MeshRenderer& skin = AddQuad({0, 0, 1}, {2, 2}, {0.5f, 0.4f, 0.3f, 1}, "Character");
  SceneObject::Create("Light").Add<Light>();
  const Color dry = ColorAt(Shot(), {0, 0});
  Service<ShaderGlobals>().keywords.Set("USESWEAT", true);
  // The keyword is on but no amount is set, so nothing may change yet.
  EXPECT_THAT(ColorAt(Shot(), {0, 0}), IsNear(dry));
  skin.properties.Set("_MixAmount", 1);
  EXPECT_GT(ColorAt(Shot(), {0, 0}).r, dry.r + 0.1f);
}

TEST_F(GraphicsDrawing, SlantedEdgesAreSmoothed) {
  // An upright edge could fall exactly between pixels and leave no grey even when smoothed; a
  // tilted one crosses them.
  AddQuad({0, 0, 1}, {1, 1}, kWhite).Object().SetLocalEuler({0, 0, 10});
  // Takes a new shot at each call and counts the pixels that are neither nearly black nor nearly
  // white.
  const auto greyPixels = [] {
    return std::ranges::count_if(Shot().pixels, [](Pixel pixel) { return pixel.r > 30 && pixel.r < 225; });
  };
  // Each side of the quad is half as long as the picture, so the four together pass about twice
  // `kEdge` pixels.
  EXPECT_GT(greyPixels(), kEdge);
  camera->smoothEdges = false;
  EXPECT_EQ(greyPixels(), 0);
}

// What rests is drawn once and put back under what moves, unless it changes.
TEST_F(GraphicsDrawing, WhatRestsIsKeptAndShowsEachChangeAtOnce) {
  MeshRenderer& wall = AddQuad({0, 0, 2}, {4, 4}, kBlue);
  // Lies just before the wall and rests as well, so the kept picture has to hold its blend with
  // the blue.
  AddQuad({1.2f, 1.2f, 1.99f}, {0.8f, 0.8f}, {0, 1, 0, 0.5f}).materials[0]->MakeTransparent();
  MeshRenderer& mover = AddQuad({0, 0, 1}, {0.4f, 0.4f}, kRed);
  Graphics& graphics = Service<Graphics>();
  const Image first = Shot();
  Image shot;
  for (int i = 0; i < 15; ++i) {
    // Moving in every drawing keeps this quad out of what rests, while the wall and the green quad
    // stay as they are.
    mover.Object().SetPosition({0.02f * static_cast<float>(i), 0.5f, 1});
    shot = Shot();
  }
  // Without this the comparisons below could pass with no kept picture ever used.
  ASSERT_GT(graphics.DrawingsOverStill(), 0u);
  EXPECT_THAT(ColorAt(shot, {0.2f, 0.5f}), IsNear(kRed));
  // The mover covered this point at the start of the loop and has ended at x 0.28, from 0.08 to
  // 0.48, so the wall must have been put back here.
  EXPECT_THAT(ColorAt(shot, {-0.1f, 0.5f}), IsNear(kBlue));
  EXPECT_THAT(ColorAt(shot, {0.65f, 0.65f}), IsNear({0, 0.5f, 0.5f, 1}));
  EXPECT_EQ(ColorAt(shot, {0.65f, 0.65f}), ColorAt(first, {0.65f, 0.65f}));
  EXPECT_EQ(ColorAt(shot, {-0.5f, -0.5f}), ColorAt(first, {-0.5f, -0.5f}));

  // A material, an object and the camera change in turn, and the very next shot must show each.
  // The wall moved up to 3 reaches down to height 1, above the lower half of the view; from height
  // 2.5 the camera sees it there again.
  wall.materials[0]->properties.Set("_Color", kWhite);
  EXPECT_THAT(ColorAt(Shot(), {0.5f, -0.5f}), IsNear(kWhite));
  wall.Object().SetPosition({0, 3, 2});
  EXPECT_THAT(ColorAt(Shot(), {0.5f, -0.5f}), IsNear(kBlack));
  camera->Object().SetPosition({0, 2.5f, 0});
  EXPECT_THAT(ColorAt(Shot(), {-0.5f, -0.5f}), IsNear(kWhite));
}

// A square of edge 1, like that of `Mesh::Quad`, in 512 triangles: as dense as a head.
std::shared_ptr<Mesh> SquareOfManyTriangles() {
  constexpr int kSide = 16;
  auto mesh = std::make_shared<Mesh>();
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      // Centres go from -0.46875 to 0.46875 in steps of 1/16, so pieces of edge 1/16 fill -0.5 to
      // 0.5 without gaps.
      const Vec3 centre((column + 0.5f) / kSide - 0.5f, (row + 0.5f) / kSide - 0.5f, 0);
      mesh->AddQuad(centre, kRight / float(kSide), kUp / float(kSide), Pixel(255));
    }
  }
  return mesh;
}

// Shows the depth that the camera leaves, in red.
class DepthShown : public ImageEffect {
 public:
  bool ReadsDepth() const override { return true; }
  void OnRenderImage(const std::shared_ptr<RenderTexture>&, const RenderTexture* destination) override {
    // No source is handed over, since the shader reads the camera's depth texture and not the
    // picture.
    Service<Graphics>().Blit(nullptr, destination, *m_material);
  }

 private:
  // Asked for as soon as the effect is made, so the shader's file has to be written before the
  // effect is added.
  std::shared_ptr<Material> m_material = Material::WithShader("DepthShown");
};

class DenseDrawing : public DrawingTest {
 protected:
  DenseDrawing() {
    // Its colour is its place on the screen.
    WriteResource("Shaders/ScreenPlace.glsl", R"(#include "Include/Surface"
#ifdef VERTEX
void main() { gl_Position = u_viewProjection * WorldPosition(); }
#else
void main() { o_color = vec4((gl_FragCoord.xy - u_sampleShift) * u_targetSize.zw, 0.0, 1.0); }
#endif
)");
    WriteResource("Shaders/DepthShown.glsl", R"(#include "Include/Cover"
#ifndef VERTEX
uniform highp sampler2D _CameraDepthTexture;
void main() { o_color = vec4(texture(_CameraDepthTexture, v_uv).r, 0.0, 0.0, 1.0); }
#endif
)");
    // Every place on this wall has its own colour, so a part put back in the wrong spot changes
    // pixels, which a plain wall would hide.
    AddQuad({0, 0, 2}, {4, 4}, kWhite, "ScreenPlace");
  }

  // Over fifteen drawings in which the square moves, each with it dense is the same as each with it plain.
  // Its middle lies over a quarter of a tile from the corners of the software rasteriser's tiles, so a dense
  // one moves the picture. Answers the last.
  Image ExpectTheSameWhereverTheSquareFalls() {
    MeshRenderer& square = AddQuad({0.3f, -0.2f, 1}, {0.3f, 0.3f}, kRed);
    const std::shared_ptr<const Mesh> plain = square.mesh;
    const std::shared_ptr<const Mesh> dense = SquareOfManyTriangles();
    Image shot;
    for (int i = 0; i < 15; ++i) {
      square.Object().SetPosition({0.3f + 0.01f * static_cast<float>(i), -0.2f, 1});
      // Dense first, so that nothing that it leaves undrawn can be left from the same drawing.
      square.mesh = dense;
      shot = Shot();
      square.mesh = plain;
      // Both shots have the square in the same place, so any differing pixel comes from the mesh.
      // The first difference ends the loop, as later ones would add little.
      if (shot.pixels != Shot().pixels) {
        ADD_FAILURE() << "drawing " << i << " differs";
        break;
      }
    }
    return shot;
  }
};

// Once the wall is kept in the still picture, only the square's box is drawn, over it.
TEST_F(DenseDrawing, IsDrawnInPlaceWhereverItFallsOnTheTiles) {
  ExpectTheSameWhereverTheSquareFalls();
  EXPECT_GT(Service<Graphics>().DrawingsOverStill(), 0u);
}

TEST_F(DenseDrawing, LeavesItsDepthInPlaceForAnEffect) {
  camera->Object().Add<DepthShown>();
  const Image shot = ExpectTheSameWhereverTheSquareFalls();
  // The square ends at x 0.44 and depth 1 before a wall at depth 2, and nearer means a smaller
  // value.
  EXPECT_LT(ColorAt(shot, {0.44f, -0.2f}).r, ColorAt(shot, {-0.5f, 0.5f}).r - 0.01f);
}

TEST_F(GraphicsDrawing, TheOverlayLiesOverTheSceneWithinItsClip) {
  AddQuad({0, 0, 1}, {2, 2}, kBlue);
  const std::shared_ptr<Texture> green = Texture::Plain(kGreen);
  Service<Graphics>().SetOverlay([&](DrawList& list) {
    // The overlay counts in pixels from the lower left, so this covers the lower left quarter with
    // red of alpha 128, about half.
    list.AddRectangle(nullptr, {0, 0}, {kEdge / 2, kEdge / 2}, {}, {}, {255, 0, 0, 128});
    // The green rectangle spans the whole picture, but the clip lets through the upper right
    // quarter alone; the lower right stays blue.
    list.SetClip({{{kEdge / 2, kEdge / 2}, {kEdge, kEdge}}});
    list.AddRectangle(green.get(), {0, 0}, {kEdge, kEdge}, {0, 1}, {1, 0}, Pixel(255));
  });

  const Image shot = Shot();
  EXPECT_THAT(ColorAt(shot, {-0.5f, -0.5f}), IsNear({0.5f, 0, 0.5f, 1}));
  EXPECT_THAT(ColorAt(shot, {0.5f, 0.5f}), IsNear(kGreen));
  EXPECT_THAT(ColorAt(shot, {0.5f, -0.5f}), IsNear(kBlue));
}

TEST_F(GraphicsDrawing, APhotographKeepsAClearBackground) {
  AddQuad({0, 0, 1}, {1, 1}, kRed);
  // Alpha is zero as well, so pixels without an object must come out clear rather than black.
  camera->background = Color(0);
  const Image photograph = Service<Graphics>().Photograph(*camera, {40, 20});
  // The picture is 20 high, so the quad is 10 pixels wide around the middle, from 15 to 25, and x
  // 2 lies well outside it.
  EXPECT_EQ(photograph.At(20, 10), ToPixel(kRed));
  EXPECT_EQ(photograph.At(2, 10).a, 0);
}

TEST_F(GraphicsDrawing, AShaderThatDoesNotCompileIsNamedOnceAndTheRestIsDrawn) {
  WriteResource("Shaders/Broken.glsl", "void main() { nonsense; }");
  AddQuad({0, 0, 1}, {1, 1}, kRed, "Broken");
  AddQuad({0, 0, 2}, {1, 1}, kBlue);
  // The extra shot gives the broken shader a second chance to be reported, yet one error is
  // expected.
  Shot();
  EXPECT_THAT(ColorAt(Shot(), {0, 0}), IsNear(kBlue));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken")));
}

TEST_F(GraphicsDrawing, EachEngineDrawsItsOwnOnAnyThread) {
  AddQuad({0, 0, 1}, {1, 1}, kRed);
  Shot();
  const auto drawAnother = [&] {
    // While this engine lives, calls such as `SceneObject::Create` on this thread reach it; once
    // it is gone they reach the earlier one again, as the last check needs.
    SimulatedHost otherHost;
    otherHost.screenSize = {8, 8};
    const Engine other(otherHost, settings);
    SceneObject::Create("Camera").Add<Camera>().background = kGreen;
    EXPECT_THAT(ColorAt(Shot(), {0, 0}), IsNear(kGreen));
  };
  // Draws on a second thread while this one does the same. It is declared after the lambda, so it
  // joins before the lambda goes away.
  const std::jthread beside(drawAnother);
  drawAnother();
  EXPECT_THAT(ColorAt(Shot(), {0, 0}), IsNear(kRed));
}

TEST_F(GraphicsDrawing, ParticlesAreSeen) {
  Build(R"({"position": [0, 0, 1], "ParticleSystem": {"size": 1, "color": "#00FF00"}})");
  // Particles appear over time, so a shot right after building could be empty.
  RunSeconds(0.5);
  EXPECT_THAT(ColorAt(Shot(), {0.1f, -0.1f}), IsNear(kGreen));
}

}  // namespace
}  // namespace velmo
