#include "bake/head/hair.h"

#include <gtest/gtest.h>

#include "bake/head/head_shape.h"
#include "bake/job.h"
#include "support/files.h"

namespace velmo::bake {
namespace {

// A high tail that rises over the crown, falls behind the head and curls to one side at the tip.
TEST(Hair, EveryPartOfACurvedTailSwingsWithTheBoneBesideIt) {
  const Bundle tail{.path = {{0, 148, -50},
                             {-6, 188, -80},
                             {-26, 178, -128},
                             {-46, 118, -152},
                             {-56, 46, -138},
                             {-62, -24, -122},
                             {-84, -76, -124}},
                    .radius = {11, 23, 36, 42, 38, 28, 12},
                    .strands = 7,
                    .segments = 18,
                    .joints = 4};
  const Hair hair = BuildHair({.bundles = {tail}}, {{{"hair", kWhite}, {"hairTips", kWhite}}},
                              HeadShape(Workbench(SourcePath(""), "")), Mat4(1));
  ASSERT_EQ(hair.model.skins.size(), 1u);
  const std::vector<int>& joints = hair.model.skins[0].joints;
  ASSERT_EQ(joints.size(), 5u);  // the scalp and the tail's four

  // The chain in metres, from the first bone's head to the tip.
  std::vector<Vec3> chain;
  for (std::size_t joint = 1; joint < joints.size(); ++joint)
    chain.push_back(hair.model.WorldMatrix(joints[joint]) * Vec4(0, 0, 0, 1));
  chain.push_back(tail.path.back() * kMillimetre);

  const Model::Primitive& locks = hair.model.nodes.back().primitives.at(0);
  ASSERT_EQ(locks.influences.size(), locks.surface.positions.size());
  float farthest = 0;  // from the bone that carries most of the vertex, in metres
  for (std::size_t vertex = 0; vertex < locks.influences.size(); ++vertex) {
    const Model::Influence& influence = locks.influences[vertex];
    const int joint = influence.joints[influence.weights[0] >= influence.weights[1] ? 0 : 1];
    if (joint == 0) continue;  // the root, on the scalp
    const Vec3 point = locks.surface.positions[vertex];
    farthest = std::max(farthest,
                        glm::distance(point, ClosestPointOnSegment(point, chain[joint - 1], chain[joint])));
  }
  EXPECT_LT(farthest, 2 * 42 * kMillimetre)
      << "a vertex hangs on a bone farther from it than the tail is thick";
}

}  // namespace
}  // namespace velmo::bake
