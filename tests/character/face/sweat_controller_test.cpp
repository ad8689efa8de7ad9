/*
 * Draws sweat on a test skin and judges it by the pixels of the picture. The fixture hands a skin
 * to a controller with a drop effect; the test then changes the controller's switches, lets frames
 * run and samples one point on the skin and a band below it. The dry colour comes first, since
 * later checks compare with it.
 */
#include "character/face/sweat_controller.h"

#include "character/component_types.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "support/drawing_test.h"

namespace velmo {
namespace {

constexpr Vec2 kOnTheSkin{0, 0.25f};

// A pale skin 2 away that fills the screen's upper middle, over a floor at the bottom of the screen.
class SweatDrawing : public DrawingTest {
 protected:
  SweatDrawing() {
    AddCharacterComponents(Service<ComponentTypes>());
    WriteResource("Drops.json", R"({"ParticleSystem": {"playOnAwake": false, "lifetime": 3, "gravity": 0.5,
        "size": [0.08, 0.08], "maxParticles": 500}})");
    sweat =
        Build(
            R"({"position": [0, -2, 0], "SweatController": {"sweatFxTemplate": "Drops", "FxRateOverTime": 60},
        "children": [{"name": "Skin", "position": [0, 2.5, 2]}]})")
            .Get<SweatController>();
    auto& skin = sweat->Object().Require("Skin").Add<SkinnedMeshRenderer>();
    skin.mesh = Mesh::Quad();
    skin.materials = {Material::WithShader("Character")};
    skin.materials[0]->properties.Set("_Color", Color(1, 0.85f, 0.75f, 1));
    sweat->ParticlesAddAndInit(skin, true);
    RunFrames();
  }

  // Lit pixels between the skin and the floor.
  static std::ptrdiff_t Drops() {
    const Image shot = Shot();
    // Five eighths down to seven eighths of the picture: of 80 rows, rows 50 to 69.
    return std::ranges::count_if(
        std::span(shot.pixels).subspan(shot.pixels.size() * 5 / 8, shot.pixels.size() / 4),
        [](Pixel pixel) { return pixel.r + pixel.g + pixel.b > 60; });
  }

  Handle<SweatController> sweat;
};

TEST_F(SweatDrawing, WetSkinDarkensAndShinesAndDropsFallFromIt) {
  const Color dry = ColorAt(Shot(), kOnTheSkin);
  RunSeconds(1);
  // Zero here also shows that the band has no lit pixels of its own to be mistaken for drops
  // later.
  EXPECT_EQ(Drops(), 0);

  sweat->UseSweat = true;
  sweat->SweatAmount = 1;
  RunSeconds(2);
  const Color wet = ColorAt(Shot(), kOnTheSkin);
  EXPECT_LT(wet.b, dry.b - 0.02f);
  EXPECT_NEAR(wet.r, dry.r, 0.03f);
  EXPECT_GT(Drops(), 20);

  sweat->SweatAmount = 0.5f;
  RunFrames();
  EXPECT_GT(ColorAt(Shot(), kOnTheSkin).b, wet.b + 0.005f);

  sweat->UseSweat = false;
  RunFrames();
  EXPECT_THAT(ColorAt(Shot(), kOnTheSkin), IsNear(dry, 0.004f));
  // Drops live for 3 seconds and began little more than 2 seconds ago, so ending emission alone
  // would leave some in view.
  EXPECT_EQ(Drops(), 0);
}

}  // namespace
}  // namespace velmo
