/*
 * Shapes the coach's body with sliders, then plays the animator states of the coach's controller
 * and checks that the clips leave the shaped bones alone. The local transforms read after shaping
 * are the reference. While each state runs they are compared with the current ones, but just in
 * the rotation, position or scale that some slider effect drives.
 */
#include "character/shaping/modify_base.h"

#include <fmt/core.h>

#include <map>

#include "character/shipped_coach.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resource/resource_store.h"

namespace velmo {
namespace {

TEST_F(ShippedCoach, NoClipTouchesWhatTheSlidersShape) {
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
      // Several effects can name one bone. The first creates the entry with its reference
      // transform, and later ones just add their flags to it.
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
      // A quaternion and its negative are the same rotation, hence the absolute value. An unshaped
      // channel compares a constant that passes.
      EXPECT_GT(entry.turned ? std::abs(glm::dot(now.rotation, entry.local.rotation)) : 1, 0.9999f) << where;
      EXPECT_LT(entry.moved ? glm::distance(now.position, entry.local.position) : 0, 1e-5f) << where;
      EXPECT_LT(entry.scaled ? glm::distance(now.scale, entry.local.scale) : 0, 1e-5f) << where;
    }
  }
}

}  // namespace
}  // namespace velmo
