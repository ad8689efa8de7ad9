// The skirt and the hair of a built coach, as their spring bones move them.

#include "character/assembly/character_manager.h"
#include "character/shipped_coach.h"
#include "engine/animation/animator.h"

namespace velmo {
namespace {

// Each swinging joint, where its carrier holds it.
struct Swinging {
  Handle<SceneObject> joint;
  Handle<SceneObject> carrier;
};

std::vector<Swinging> SwingingJoints(const CharacterManager& coach) {
  std::vector<Swinging> joints;
  const Handle<SceneObject> waist = coach.character->Find("cf_j_waist01");
  const Handle<SceneObject> head = coach.character->Find("cf_j_head");
  const auto collect = [&](const SceneObject& object, Handle<SceneObject> carrier, auto& self) -> void {
    for (const auto& child : object.Children()) {
      joints.push_back({child.get(), carrier});
      self(*child, carrier, self);
    }
  };
  for (const auto& hair : coach.character->Require("cf_J_FaceUp_ty").Children()) {
    if (hair->name.starts_with("Hair")) collect(*hair, head, collect);
  }
  for (int chain = 0; chain < 8; ++chain) {
    collect(coach.character->Require(fmt::format("cf_j_sk_0{}_00", chain)), waist, collect);
  }
  return joints;
}

class Springs : public ShippedCoach {
 protected:
  // The farthest that any joint moves against its carrier in one frame, over so many seconds, in metres.
  float LargestStep(double seconds) {
    const std::vector<Swinging> joints = SwingingJoints(Coach());
    std::vector<Vec3> last(joints.size());
    float largest = 0;
    for (int frame = 0; frame <= std::lround(seconds * 60); ++frame) {
      RunFrames();
      for (std::size_t i = 0; i < joints.size(); ++i) {
        const Vec3 held = joints[i].carrier->ToLocal(joints[i].joint->Position());
        if (!std::isfinite(held.x + held.y + held.z)) ADD_FAILURE() << joints[i].joint->name << " is lost";
        if (frame > 0) largest = std::max(largest, glm::distance(held, last[i]));
        last[i] = held;
      }
    }
    return largest;
  }
};

TEST_F(Springs, HairAndSkirtSwingWithAJumpSwayWithTheIdleAndSettleInStillness) {
  constexpr int kJumpingJacks = 2;
  Dress("LinYue_1");
  ASSERT_GT(SwingingJoints(Coach()).size(), 16);
  Coach().PlaySportAnimator("JumpingJack", kJumpingJacks);
  Coach().CoachAnimator().SetBool("JumpingJack", true);
  EXPECT_GT(LargestStep(3), 0.02f);

  Coach().PlayIdleAnimator("Idle");
  RunSeconds(4);
  EXPECT_LT(LargestStep(2), 0.002f);

  Coach().CoachAnimator().SetEnabled(false);
  RunSeconds(3);
  EXPECT_LT(LargestStep(1), 0.0001f);
}

}  // namespace
}  // namespace velmo
