/*
 * Draws a bright lamp on a dull wall through the post effect and compares single points of the
 * shot with the expected colours. The fixture starts from settings that leave colours alone, so
 * each test switches on what it measures. Later steps of a test often build on switches set
 * earlier in it, so their order matters. The last tests cover what the effect does with the
 * camera's buffer and what happens when a shader is absent.
 */
#include "character/effects/velmo_post_fx.h"

#include <filesystem>

#include "support/drawing_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kDull{0.5f, 0.25f, 0.125f, 1};
// The lamp is 0.4 wide at distance 1, so its edge is at 0.2 and this point lies just outside it,
// where bloom spills.
constexpr Vec2 kBesideTheLamp{0.24f, 0};
// Far from the lamp, yet still on the wall, which is 4 wide at distance 2 and so just fills the
// view.
constexpr Vec2 kCorner{-0.9f, 0.9f};

// A white lamp in the middle of a dull wall, and an effect that grades nothing.
class PostFxDrawing : public DrawingTest {
 protected:
  PostFxDrawing() {
    AddQuad({0, 0, 2}, {4, 4}, kDull);
    AddQuad({0, 0, 1}, {0.4f, 0.4f}, kWhite);
    effect.constrast = 1;
  }

  VelmoPostFx& effect = camera->Object().Add<VelmoPostFx>();
};

TEST_F(PostFxDrawing, OnlyWhatIsBrightBloomsAtEveryQualityAndTheOverlayIsLeftAlone) {
  Service<Graphics>().SetOverlay([](DrawList& list) {
    list.AddRectangle(nullptr, {40, 60}, {50, 70}, {}, {}, ToPixel(kBlue));
  });
  // Blue is measured because it is the wall's weakest channel and shows added white best. The
  // overlay is compared with no tolerance at the mirrored point, so any bloom over it would fail.
  const auto expectBloom = [] {
    const Image shot = Shot();
    EXPECT_GT(ColorAt(shot, kBesideTheLamp).b, kDull.b + 0.03f);
    EXPECT_THAT(ColorAt(shot, kCorner), IsNear(kDull));
    EXPECT_THAT(ColorAt(shot, -kBesideTheLamp), IsNear(kBlue, 0));
  };
  using enum VelmoPostFx::EffectsQuality;
  for (const auto quality : {Low, Middle, High}) {
    effect.Quality = quality;
    expectBloom();
  }
  effect.blurType = VelmoPostFx::BlurType::StandardFilter;
  effect.resolution = VelmoPostFx::Resolution::Low;
  expectBloom();

  effect.DebugBloomTex = true;
  EXPECT_THAT(ColorAt(Shot(), kCorner), IsNear(kBlack));
  // The debug view is still switched on here, but a disabled effect must show the plain wall.
  effect.PostFXEnabled = false;
  EXPECT_THAT(ColorAt(Shot(), kBesideTheLamp), IsNear(kDull, 0.004f));
}

TEST_F(PostFxDrawing, TheMaskWinsOverToningAndToningOverTheLookupTable) {
  constexpr int kSteps = 4;
  Image swapRedAndGreen({kSteps * kSteps, kSteps});
  for (int y = 0; y < kSteps; ++y) {
    for (int x = 0; x < kSteps * kSteps; ++x) {
      // Four slices of 4 by 4 lie side by side, one for each step of blue. The row, counted from
      // the bottom, is written to red and the column to green, which swaps the two. At x = 6, y =
      // 0 this gives red 3/3, green 2/3 and blue 1/3.
      swapRedAndGreen.At(x, y) =
          ToPixel(Color(kSteps - 1 - y, x % kSteps, x / kSteps, kSteps) / (kSteps - 1.0f));
    }
  }
  effect.LutTex = std::make_shared<Texture>(swapRedAndGreen);
  effect.AlphaTex = effect.AlphaGaussTex = Texture::Plain(kWhite);
  EXPECT_TRUE(VelmoPostFx::ValidDimensions(*effect.LutTex));

  constexpr Color kToned{0, 0.31f, 0, 1};
  // The table that swaps red and green stays on throughout, so the first case shows it alone and
  // the others show what overrides it. The white mask covers the whole picture, which keeps the
  // wall's own colour.
  const struct {
    bool mask, sepia;
    Color expected;
  } cases[] = {{false, false, {kDull.g, kDull.r, kDull.b, 1}},
               {false, true, kToned},
               {true, false, kDull},
               {true, true, kDull}};
  effect.Is3DLut = true;
  for (const auto& [mask, sepia, expected] : cases) {
    effect.IsApllyPlayerMask = mask;
    effect.IsSepiatone = sepia;
    for (const bool smooth : {false, true}) {
      effect.FXAA = smooth;
      EXPECT_THAT(ColorAt(Shot(), kCorner), IsNear(expected)) << mask << sepia << smooth;
    }
  }
  // The last case left mask and toning on, so a black mask must let the toning through again.
  effect.AlphaTex = effect.AlphaGaussTex = Texture::Plain(kBlack);
  EXPECT_THAT(ColorAt(Shot(), kCorner), IsNear(kToned));
}

TEST_F(PostFxDrawing, GradesSmoothsAndBlursRadially) {
  effect.intensity = 0;
  // With the camera's own smoothing off, softened edges can only come from the effect.
  camera->smoothEdges = false;
  // The bar is tilted because level edges would give the smoothing little to do.
  AddQuad({0, -0.6f, 1}, {1, 0.3f}, kWhite).Object().SetLocalEuler({0, 0, 10});
  const auto blended = [] {
    // The wall's blue is 0.125 * 255, about 32, and white is 255, so values between 50 and 235
    // belong to mixed pixels alone.
    return std::ranges::count_if(Shot().pixels, [](Pixel pixel) { return pixel.b > 50 && pixel.b < 235; });
  };
  EXPECT_GT(blended(), kEdge / 2);
  effect.FXAA = false;
  EXPECT_EQ(blended(), 0);
  effect.IsRadialBlur = true;
  EXPECT_GT(blended(), kEdge);

  effect.constrast = 2.1f;
  EXPECT_LT(ColorAt(Shot(), kCorner).g, kDull.g - 0.01f);
  effect.exposure = 26;
  EXPECT_GT(ColorAt(Shot(), kCorner).r, 0.95f);
}

TEST_F(PostFxDrawing, GlassBendsThePictureUnseenAndIsLookedAtEveryThirdFrame) {
  effect.intensity = 0;
  SceneObject& glass = AddQuad({0, 0, 0.5f}, {0.5f, 0.5f}, kRed, "Hidden/Distortion/DistortionMap").Object();
  glass.layer = VelmoPostFx::kDistortLayer;
  glass.SetLocalEuler({0, 45, 0});
  // The point lies beside the lamp yet shows its white, since the glass shifts what is behind it;
  // the red of the glass itself never appears.
  EXPECT_THAT(ColorAt(Shot(), kBesideTheLamp), IsNear(kWhite));

  AddQuad({0, 0, 0.2f}, {1, 1}, Color(0)).Object().layer = 16;
  // The new quad's layer is taken from the camera, so the quad itself cannot be what changes the
  // shot.
  camera->cullingMask &= ~MaskOf(16);
  // For two frames the earlier finding holds and the picture stays bent; the third frame looks
  // again and the bend is gone.
  RunFrames(2);
  EXPECT_THAT(ColorAt(Shot(), kBesideTheLamp), IsNear(kWhite));
  RunFrames();
  EXPECT_THAT(ColorAt(Shot(), kBesideTheLamp), IsNear(kDull));

  effect.DebugDistortionMap = true;
  EXPECT_THAT(ColorAt(Shot(), kCorner), IsNear({0.5f, 0.5f, 0.95f, 1}));
  // The distortion view is still on, so this also shows that the depth view wins over it.
  effect.DebugDepthTex = true;
  EXPECT_THAT(ColorAt(Shot(), kCorner), IsNear(Color(0.95f)));
  effect.SetEnabled(false);
  RunFrames();
  EXPECT_FALSE(SceneObject::FindInScene("m_GlowCameraObject"));
}

TEST_F(PostFxDrawing, WithoutHalfFloatsTheCameraDrawsIntoABufferOfTheScreensSize) {
  // Comes before the first shot, after which the effect's findings about the device are checked.
  Service<Graphics>().AllowHalfFloat(false);
  const auto expectBloomInBuffer = [&](glm::ivec2 size) {
    const Image shot = Shot();
    EXPECT_EQ(shot.size, size);
    // The point is scaled by height over width to stay beside the lamp: at half the width, 0.24
    // becomes 0.48.
    EXPECT_GT(ColorAt(shot, kBesideTheLamp * Vec2(size.y) / Vec2(size.x)).b, kDull.b + 0.03f);
    EXPECT_THAT(ColorAt(shot, kCorner), IsNear(kDull));
    ASSERT_TRUE(effect.FBO_Custom);
    EXPECT_EQ(effect.FBO_Custom->Size(), size);
    EXPECT_EQ(effect.FBO_Custom->Format(), PixelFormat::Rgba8);
    EXPECT_TRUE(effect.FBO_Custom->Depth());
    EXPECT_EQ(camera->targetBuffers, effect.FBO_Custom);
    const Image drawn = Service<Graphics>().Read(*effect.FBO_Custom);  // what the camera saw, ungraded
    EXPECT_THAT(ColorAt(drawn, kCorner), IsNear(kDull));
    EXPECT_THAT(ColorAt(drawn, {0, 0}), IsNear(kWhite));
  };
  expectBloomInBuffer({kEdge, kEdge});
  EXPECT_FALSE(effect.supportCustomHDRTextures);
  EXPECT_EQ(effect.FBOFormat, PixelFormat::Rgba8);
  const std::shared_ptr<RenderTexture> first = effect.FBO_Custom;
  // At an unchanged size the same buffer must be used again, and nothing is logged about a new
  // one.
  expectBloomInBuffer({kEdge, kEdge});
  EXPECT_EQ(effect.FBO_Custom, first);
  EXPECT_THAT(log.Take(LogLevel::Info), testing::IsEmpty());

  host.screenSize = {kEdge / 2, kEdge};
  expectBloomInBuffer({kEdge / 2, kEdge});
  // The second shot at the new size must not add to the log, which is why exactly one message is
  // expected below.
  expectBloomInBuffer({kEdge / 2, kEdge});
  EXPECT_THAT(log.Take(LogLevel::Info),
              ElementsAre("FBO_Custom.width != rtW || FBO_Custom.height != rtH,  Create new FBO_Custom "));

  // Switched off, the effect leaves the camera its buffer, through which the picture still comes unchanged.
  effect.PostFXEnabled = false;
  EXPECT_THAT(ColorAt(Shot(), kBesideTheLamp * Vec2(2, 1)), IsNear(kDull, 0.004f));
  // The camera's reference to the buffer is cleared once the effect is destroyed and a frame has
  // run.
  effect.Destroy();
  RunFrames();
  EXPECT_FALSE(camera->targetBuffers);
}

TEST_F(PostFxDrawing, WithHalfFloatsTheCameraHasNoBufferOfItsOwn) {
  // Half floats depend on the graphics device, so the test is skipped where they are absent.
  if (!Service<Graphics>().SupportsHalfFloat()) GTEST_SKIP() << "the device has no half floats";
  Shot();
  EXPECT_TRUE(effect.supportCustomHDRTextures);
  EXPECT_FALSE(effect.FBO_Custom);
  EXPECT_FALSE(camera->targetBuffers);
}

TEST_F(PostFxDrawing, WithoutAShaderItWarnsAndThePicturePassesThrough) {
  // The file goes before the first shot, so the effect finds no shader when it comes to draw.
  std::filesystem::remove(settings.resourceFolder + "/Shaders/Hidden/Uber.glsl");
  effect.Distortion = false;
  EXPECT_THAT(ColorAt(Shot(), kBesideTheLamp), IsNear(kDull, 0.004f));
  // The effect has switched itself off, and the single matcher below allows exactly one warning,
  // which must name the shader.
  EXPECT_FALSE(effect.Enabled());
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Hidden/Uber")));
}

}  // namespace
}  // namespace velmo
