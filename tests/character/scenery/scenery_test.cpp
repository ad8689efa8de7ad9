/*
 * Places the shipped scenery in a small 210 by 90 picture and checks which pieces each level turns
 * on, and what the camera sees of them. ShotFrom moves and turns the pivot, the camera follows as
 * its child, and a frame runs before the shot is taken. The drawing tests then count pixels of
 * plain marker colours or compare brightness at one point.
 */
#include "character/scenery/scenery.h"

#include "character/component_types.h"
#include "character/effects/velmo_post_fx.h"
#include "character/effects/velmo_reflection_root.h"
#include "engine/scene/template.h"
#include "support/drawing_test.h"

namespace velmo {
namespace {

// The shipped scenery, and a camera behind a pivot as in the game.
class SceneryTest : public EngineTest {
 protected:
  SceneryTest() {
    host.screenSize = {210, 90};
    AddCharacterComponents(Service<ComponentTypes>());
    Build(R"({"template": "Prefabs/Scene/Scenery"})");
    pivot = Build(R"({"children": [{"template": "Prefabs/Scene/PostEffect", "position": [0, 0, -4.6]}]})");
    Scenery::SetPostEffect(false);
    RunFrames();
  }

  Image ShotFrom(float height, Vec3 euler) {
    pivot->SetLocal({{0, height, 0}, FromEuler(euler)});
    RunFrames();
    return Service<Graphics>().Shot();
  }

  Handle<SceneObject> pivot;
};

TEST_F(SceneryTest, EachLevelShowsItsPieces) {
  const Scenery& scenery = *Scenery::Existing();
  const auto shown = [&](int level) {
    Scenery::SetScene(level);
    return std::array{scenery.Gym->IsActive(), scenery.ArtScene->IsActive(), scenery.ShowScene->IsActive()};
  };
  // Level 2 goes first so that level 1 must both bring back the pieces that it hid and hide the
  // show scene again.
  EXPECT_THAT(shown(2), testing::ElementsAre(false, false, true));
  EXPECT_THAT(shown(1), testing::ElementsAre(true, true, false));
  EXPECT_THAT(shown(0), testing::ElementsAre(false, true, false));
  // A level outside 0 to 2 shows the same pieces as level 0.
  EXPECT_THAT(shown(3), testing::ElementsAre(false, true, false));
}

using SceneryDrawing = SceneryTest;

TEST_F(SceneryDrawing, AFullOrbitShowsNoGapAndNothingBeforeTheCoach) {
  constexpr Pixel kGap{0, 255, 0, 255};
  constexpr Pixel kCoach{255, 0, 0, 255};
  Camera::Main()->background = ToColor(kGap);
  // The quad hangs from the pivot and so turns with the camera: it should look the same in each
  // shot, and a drop in red pixels means that scenery stands before it.
  auto& coach = SceneObject::Create("Coach", pivot).Add<MeshRenderer>();
  coach.mesh = Mesh::Quad();
  coach.materials = {Material::WithShader("Unlit")};
  coach.materials[0]->properties.Set("_Color", ToColor(kCoach));

  for (const int level : {0, 1, 2}) {
    Scenery::SetScene(level);
    for (const auto& [height, pitch] : {std::pair(1.0f, -10), {1.65f, 5}, {2.5f, 40}}) {
      for (int yaw = 0; yaw < 360; yaw += 45) {
        const Image shot = ShotFrom(height, {pitch, yaw, 0});
        SCOPED_TRACE(fmt::format("scene {}, pitch {}, yaw {}", level, pitch, yaw));
        EXPECT_EQ(std::ranges::count(shot.pixels, kGap), 0);
        EXPECT_GE(std::ranges::count(shot.pixels, kCoach), 26 * 26);
      }
    }
  }
}

TEST_F(SceneryDrawing, WithoutShadowsAFootStillDarkensTheFloorUntilItIsLifted) {
  // The middle of the screen, which looks at the pivot on the origin.
  const auto underfoot = [&] { return ShotFrom(0, {40, 180, 0}).At(105, 45).r; };
  const int bare = underfoot();
  // The hips stand 3 to the side and the foot -3 from them, so the foot alone is at the origin,
  // 0.1 above the floor.
  SceneObject& foot = Build(R"({"children": [{"name": "cf_j_hips", "position": [3, 0, 0],
      "children": [{"name": "cf_j_foot_L", "position": [-3, 0.1, 0]}]}]})")
                          .Require("cf_j_foot_L");
  EXPECT_LT(underfoot(), bare * 0.8);
  foot.SetPosition({0, 1, 0});
  EXPECT_EQ(underfoot(), bare);
}

TEST_F(SceneryDrawing, TheShowFloorMirrorsTheCoach) {
  Scenery::SetScene(2);
  SceneObject& coach = SceneObject::Create("Coach");
  coach.SetLocal({{0, 0.9f, 0}, kNoRotation, {0.6f, 1.8f, 1}});
  auto& body = coach.Add<MeshRenderer>();
  body.mesh = Mesh::Quad();
  body.materials = {Material::WithShader("Unlit")};
  body.materials[0]->properties.Set("_Color", Color(0, 1, 0, 1));
  const auto green = [&] {
    const Image shot = ShotFrom(1.2f, {12, 0, 0});
    return std::ranges::count_if(shot.pixels, [](Pixel pixel) { return pixel.g > pixel.r + 60; });
  };

  const auto mirrored = green();
  VelmoReflectionRoot::DisableKeyWord();
  const auto seen = green();
  EXPECT_GT(seen, 200);
  // The first count holds the coach and the reflection, the second the coach alone. With 400
  // pixels seen directly, the first must exceed 500.
  EXPECT_GT(mirrored, seen * 5 / 4);
}

}  // namespace
}  // namespace velmo
