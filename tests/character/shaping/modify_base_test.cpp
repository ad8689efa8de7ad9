#include "character/shaping/modify_base.h"

#include <fmt/core.h>

#include <map>

#include "character/coach_test.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resource/resource_store.h"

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

// The older skeletons' shaping bones point along y, and their height scales the whole figure.
TEST_F(CoachTest, EachSkeletonIsShapedAlongItsOwnAxes) {
  for (const auto& [skeleton, widthAxis] : {std::pair("Sport_TPose", 0), {"Base_Tpose", 2}}) {
    SceneObject& figure = Build(fmt::format(
        R"({{"name": "{}", "ModifyBody": {{}}, "children": [{{"name": "cf_s_neck"}}, {{"name": "cf_n_height"}}]}})",
        skeleton));
    ModifyBody& body = *figure.Get<ModifyBody>();
    body.values["NeckWidth"] = 100;
    body.values["Height"] = 100;
    RunFrames();
    TakeWarnings();
    EXPECT_FLOAT_EQ(figure.Require("cf_s_neck").LocalScale()[widthAxis], 1.5f) << skeleton;
    const bool older = widthAxis == 0;
    EXPECT_NEAR((older ? figure : figure.Require("cf_n_height")).LocalScale().y, 1.1285f, 1e-4f) << skeleton;
    figure.Destroy();
  }
}

// The sliders write absolute values once, so a clip that keyed what they write would undo the shape.
TEST_F(CoachTest, NoClipTouchesWhatTheSlidersShape) {
  using enum ShapeEffect::Channel;
  Dress("Maya_1");
  ModifyBody& body = *Coach().character->Get<ModifyBody>();
  for (const ShapeParameter& parameter : body.values.Parameters()) body.values[parameter.name] = 85;
  RunFrames();

  struct Shaped {
    Handle<SceneObject> bone;
    bool turned, moved, scaled;
    Transform local;
  };
  std::map<std::string, Shaped> shaped;
  for (const ShapeParameter& parameter : body.values.Parameters()) {
    for (const ShapeEffect& effect : parameter.effects) {
      const Handle<SceneObject> bone =
          effect.bone.empty() ? Coach().character : Coach().character->Find(effect.bone);
      Shaped& entry =
          shaped.try_emplace(effect.bone, Shaped{bone, false, false, false, bone->Local()}).first->second;
      entry.turned |= effect.channel >= AngleX && effect.channel <= AngleZ;
      entry.moved |= effect.channel >= PositionX && effect.channel <= PositionZ;
      entry.scaled |= effect.channel <= ScaleZ || effect.channel == Scale;
    }
  }

  for (const AnimatorState& state : Resources().Require<AnimatorController>("Animation/Coach")->states) {
    Coach().CoachAnimator().Play(state.name);
    RunFrames(12);
    for (const auto& [name, entry] : shaped) {
      const Transform now = entry.bone->Local();
      const std::string where = std::string(state.name) + " on " + name;
      EXPECT_GT(entry.turned ? std::abs(glm::dot(now.rotation, entry.local.rotation)) : 1, 0.9999f) << where;
      EXPECT_LT(entry.moved ? glm::distance(now.position, entry.local.position) : 0, 1e-5f) << where;
      EXPECT_LT(entry.scaled ? glm::distance(now.scale, entry.local.scale) : 0, 1e-5f) << where;
    }
  }
}

}  // namespace
}  // namespace velmo
