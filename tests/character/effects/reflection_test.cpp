/*
 * Draws a mirroring floor of two tiles and checks the picture that the reflection root makes for
 * them. The boards are placed so that one must appear in the mirror and the other must not. The
 * tests read both the finished shot and the "_Ref" texture on the tiles, which all tiles share and
 * which is renewed from frame to frame.
 */
#include "character/effects/velmo_reflection_obj.h"
#include "engine/render/light.h"
#include "support/drawing_test.h"

namespace velmo {
namespace {

// Two black floor tiles, 1 below the eye, with a red board standing over the left one and a green board
// hidden under the right one.
class ReflectionDrawing : public DrawingTest {
 protected:
  ReflectionDrawing() {
    // The tiles lie on layer 4, which is kept out of the mirror's own picture.
    root.reflectionMask = ~MaskOf(4);
    root.clipPlaneOffset = 0;
    VelmoReflectionRoot::EnableKeyWord();
    AddQuad({-1, -0.5f, 4}, {1, 1}, kRed);
    AddQuad({1, -1.5f, 4}, {1, 0.9f}, kGreen);
    RunFrames();
  }

  // Lays the quad flat under the root and returns its material's properties, through which the
  // tests see the mirror texture.
  Properties& AddTile(float x) {
    MeshRenderer& tile = AddQuad({x, -1, 3}, {4, 6}, kBlack, "Scenery/MirrorFloor");
    tile.Object().SetLocalEuler({90, 0, 0});
    tile.Object().SetParent(root.Object());
    tile.Object().layer = 4;
    tile.Object().Add<VelmoReflectionObj>();
    return tile.materials[0]->properties;
  }

  // The red board stands on the floor at height -1 with its centre at -0.5, so its mirror image is
  // centred at -1.5. At distance 4 that gives -1 / 4 = -0.25 and -1.5 / 4 = -0.375.
  static constexpr Vec2 kUnderTheRedBoard{-0.25f, -0.375f};

  // Declared before the tiles because AddTile hangs them below it.
  VelmoReflectionRoot& root = SceneObject::Create("Floor").Add<VelmoReflectionRoot>();
  Properties& left = AddTile(-2);
  Properties& right = AddTile(2);
};

TEST_F(ReflectionDrawing, MirrorsWhatIsAboveItAndNothingFromBelow) {
  for (const bool replaced : {true, false}) {
    root.ToggleReplaced = replaced;
    RunFrames();
    const Image shot = Shot();
    EXPECT_THAT(ColorAt(shot, kUnderTheRedBoard), IsNear({0.45f, 0, 0, 1}, 0.15f));
    // This is height -2.4 at distance 4, below the mirrored board, which ends at -2.
    EXPECT_THAT(ColorAt(shot, {-0.25f, -0.6f}), IsNear(kBlack));
    EXPECT_TRUE(std::ranges::none_of(
        Service<Graphics>().Read(static_cast<const RenderTexture&>(*left.TextureOf("_Ref"))).pixels,
        [](Pixel pixel) { return pixel.g > 0; }));
  }
}

// While shadows are drawn, the picture is drawn before them and resolved after them.
TEST_F(ReflectionDrawing, MirrorsAsWellWhileShadowsAreDrawn) {
  SceneObject::Create("Light").Add<Light>().softShadows = true;
  AddQuad({1, 0.5f, 4}, {0.5f, 0.5f}, kBlue, "Character");  // casts a shadow
  RunFrames();
  EXPECT_THAT(ColorAt(Shot(), kUnderTheRedBoard), IsNear({0.45f, 0, 0, 1}, 0.15f));
}

TEST_F(ReflectionDrawing, OneCappedPictureServesAllTilesForAFrame) {
  root.m_TextureSize = 1024;
  Shot();
  EXPECT_EQ(left.TextureOf("_Ref"), right.TextureOf("_Ref"));
  EXPECT_EQ(left.TextureOf("_Ref")->Size(), glm::ivec2(512));
  EXPECT_EQ(root.m_TextureSize, 512);

  root.reflectionMask = 0;
  // The mask is already empty, but the picture of this frame is kept; only the next frame draws it
  // anew.
  EXPECT_GT(ColorAt(Shot(), kUnderTheRedBoard).r, 0.3f);
  RunFrames();
  EXPECT_THAT(ColorAt(Shot(), kUnderTheRedBoard), IsNear(kBlack));

  root.SetEnabled(false);
  EXPECT_FALSE(left.TextureOf("_Ref"));
}

TEST_F(ReflectionDrawing, WithoutTheKeywordNothingIsMirrored) {
  VelmoReflectionRoot::DisableKeyWord();
  EXPECT_THAT(ColorAt(Shot(), kUnderTheRedBoard), IsNear(kBlack));
  EXPECT_FALSE(SceneObject::FindInScene("FloorReflectionCamera"));
}

}  // namespace
}  // namespace velmo
