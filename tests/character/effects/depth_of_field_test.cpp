/*
 * Draws two boards at different distances through the depth of field effects and judges blur by
 * the white that spills past their edges. The same spill is read for the near and the far board,
 * so a difference between them comes from focus alone.
 */
#include <filesystem>

#include "character/effects/depth_of_filed_ex.h"
#include "character/effects/layered_depth_of_filed.h"
#include "support/drawing_test.h"

namespace velmo {
namespace {

// Two white boards that look alike: the upper one 5.5 away, the lower one 22.
class DepthOfFieldDrawing : public DrawingTest {
 protected:
  // Just outside their right edges.
  static float NearSpill() { return ColorAt(Shot(), {0.26f, 0.5f}).r; }
  static float FarSpill() { return ColorAt(Shot(), {0.26f, -0.5f}).r; }

  template <class Effect>
  Effect& Add() {
    auto& effect = camera->Object().Add<Effect>();
    effect.ReferencedBufferHeight = kEdge;
    effect.BackgroundBlurFactor = 0.75f;
    return effect;
  }

  // Size over distance is equal, 2.75 / 5.5 = 11 / 22 = 0.5, which puts both right edges at 0.25,
  // just short of the 0.26 where spill is read.
  MeshRenderer& nearBoard = AddQuad({0, 2.75f, 5.5f}, Vec2(2.75f), kWhite);
  MeshRenderer& farBoard = AddQuad({0, -11, 22}, Vec2(11), kWhite);
};

TEST_F(DepthOfFieldDrawing, WhatIsInFocusStaysSharp) {
  auto& effect = Add<DepthOfFiledEX>();
  EXPECT_LT(NearSpill(), 0.05f);
  EXPECT_GT(FarSpill(), 0.2f);

  // In this view black is in focus, so moving the focus to the far board swaps which one is black.
  effect.visualizeFocus = true;
  EXPECT_THAT(ColorAt(Shot(), {0, 0.5f}), IsNear(kBlack));
  EXPECT_THAT(ColorAt(Shot(), {0, -0.5f}), IsNear(kWhite));
  effect.focalTransform = farBoard.Object();
  EXPECT_THAT(ColorAt(Shot(), {0, 0.5f}), IsNear(Color(effect.focalZStartCurve)));
  EXPECT_THAT(ColorAt(Shot(), {0, -0.5f}), IsNear(kBlack));
}

TEST_F(DepthOfFieldDrawing, ExtremeSettingsStillGiveAPicture) {
  auto& effect = Add<DepthOfFiledEX>();
  effect.aperture = -1;
  effect.focalSize = 3;
  // Drawing comes before the check below, as it brings the fields into range: -1 becomes 0 and 3
  // becomes 2.
  EXPECT_LT(FarSpill(), 0.05f);
  EXPECT_EQ(Vec2(effect.aperture, effect.focalSize), Vec2(0, 2));

  effect.aperture = 1;
  effect.BackgroundBlurFactor = 1;
  EXPECT_THAT(ColorAt(Shot(), {0, 0.5f}), IsNear(kWhite));
}

TEST_F(DepthOfFieldDrawing, TheLayeredEffectBlursEverything) {
  Add<LayeredDepthOfFiled>();
  EXPECT_GT(NearSpill(), 0.2f);
  EXPECT_GT(FarSpill(), 0.2f);
}

TEST_F(DepthOfFieldDrawing, WithoutItsMaterialAnEffectCopiesThePictureThrough) {
  // Removed before the effect is added, so that its shader cannot be found.
  std::filesystem::remove(settings.resourceFolder + "/Shaders/Hidden/HexBlur.glsl");
  Add<LayeredDepthOfFiled>();
  EXPECT_THAT(ColorAt(Shot(), {0, 0.5f}), IsNear(kWhite));
  EXPECT_EQ(TakeWarnings().size(), 1u);
}

}  // namespace
}  // namespace velmo
