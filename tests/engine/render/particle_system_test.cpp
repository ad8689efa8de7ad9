/*
 * Emits drops from one sub-mesh of a skin and checks their number, their place and that a pause
 * freezes them.
 */
#include "engine/render/particle_system.h"

#include "support/engine_test.h"

namespace velmo {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, DropsStartOnTheirSubMeshAtTheRateAndEndAtTheFloor) {
  const SceneObject& root = Build(R"({"children": [
      {"name": "Skin", "position": [0, 1, 0], "SkinnedMeshRenderer": {}},
      {"ParticleSystem": {"playOnAwake": false, "rateOverTime": 30, "lifetime": 9, "gravity": 2,
                          "shapeRenderer": "Skin", "shapeSubMesh": 1, "collisionPlane": "Test"}}]})");
  const std::shared_ptr<Mesh> mesh = Mesh::Quad();
  // This second quad spans x 4.5 to 5.5, so a drop beyond 4 cannot come from the first, which lies
  // around 0.
  mesh->AddQuad({5, 0, 0}, kRight, kForward, Pixel(255));
  mesh->subMeshes = {{0, 6}, {6, 6}};
  root.GetBelow<SkinnedMeshRenderer>()->mesh = mesh;
  ParticleSystem& drops = *root.GetBelow<ParticleSystem>();
  RunSeconds(1);
  EXPECT_TRUE(drops.Particles().empty());

  drops.Play();
  RunSeconds(3);
  // From height 1 with gravity 2 a fall takes one second, so about 30 are in the air; without the
  // floor, the lifetime of 9 would leave 90.
  EXPECT_NEAR(drops.Particles().size(), 30, 2);  // each falls for a second
  for (const ParticleSystem::Particle& drop : drops.Particles()) EXPECT_GT(drop.position.x, 4);

  drops.Pause();
  const Vec3 frozen = drops.Particles()[0].position;
  RunSeconds(1);
  EXPECT_EQ(drops.Particles()[0].position, frozen);
}

}  // namespace
}  // namespace velmo
