#include "character/face/expression_controls.h"

#include <numeric>

#include "character/coach_test.h"
#include "character/face/blend_shapes.h"
#include "character/face/vowel_lip_sync.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/named.h"

namespace velmo {
namespace {

TEST_F(CoachTest, AControlValueReachesItsShapesAndAShapeBeyondTheMeshIsPassedOver) {
  Dress("LinYue_1");
  Coach().head->Get<VelmoVowelsLipSyncAdvanced>()->SetEnabled(false);
  const Handle<SkinnedMeshRenderer> face = RequireNamed<SkinnedMeshRenderer>(*Coach().head, "cf_O_face");
  const auto openness = [&] {
    const std::span<const float> weights = face->BlendShapeWeights();
    return std::accumulate(weights.begin(), weights.end(), 0.0f);
  };
  const float closed = openness();

  *Coach().head->Get<ExpressionControlMouth>()->Find("A_l_op") = 100;
  RunFrames();
  EXPECT_GT(openness(), closed + 50);
  EXPECT_EQ(Coach().head->Get<ExpressionControlMouth>()->Find("NoSuchShape"), nullptr);

  const int count = static_cast<int>(face->mesh->blendShapes.size());
  for (const int index : {-1, count, count + 1000}) {
    SetShapeWeight(face, index, 100);
    EXPECT_EQ(ShapeWeight(face, index), 0) << index;
  }
  SetShapeWeight(nullptr, 0, 100);
}

}  // namespace
}  // namespace velmo
