#include "character/shaping/modify_base.h"

#include "character/coach_test.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace velmo {
namespace {

// Where every few vertices of the coach, hair and head included, now are.
std::vector<Vec3> SkinSample(const SceneObject& coach) {
  constexpr std::size_t kEvery = 5;
  std::vector<Vec3> points;
  for (const Handle<SkinnedMeshRenderer>& skin : coach.GetAllBelow<SkinnedMeshRenderer>()) {
    for (std::size_t i = 0; i < skin->mesh->vertices.size(); i += kEvery) {
      points.push_back(skin->WorldVertex(i).position);
    }
  }
  return points;
}

float FarthestMove(std::span<const Vec3> from, std::span<const Vec3> to) {
  float farthest = 0;
  for (std::size_t i = 0; i < from.size(); ++i) farthest = std::max(farthest, glm::distance(from[i], to[i]));
  return farthest;
}

// A slider whose bones carry no skin, or that the skeleton lacks, would do nothing that anyone could see.
TEST_F(CoachTest, EverySliderMovesTheSkinFromOneEndToTheOther) {
  constexpr float kVisible = 0.002f;  // metres
  Dress("LinYue_1");
  for (ModifyBase* shaping : {static_cast<ModifyBase*>(Coach().character->Get<ModifyBody>().Get()),
                              static_cast<ModifyBase*>(Coach().head->Get<ModifyHead>().Get())}) {
    for (const ShapeParameter& parameter : shaping->values.Parameters()) {
      if (parameter.effects.empty()) continue;
      int& value = shaping->values[parameter.name];
      const int saved = value;
      value = 0;
      RunFrames();
      const std::vector<Vec3> low = SkinSample(*Coach().character);
      value = 100;
      RunFrames();
      EXPECT_GT(FarthestMove(low, SkinSample(*Coach().character)), kVisible) << parameter.name;
      value = saved;
    }
  }
}

}  // namespace
}  // namespace velmo
