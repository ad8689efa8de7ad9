// The skirt and the hair of a built coach, as their spring bones move them.

#include <map>

#include "character/assembly/character_manager.h"
#include "character/shipped_coach.h"
#include "engine/animation/animator.h"
#include "engine/render/skinned_mesh_renderer.h"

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

// The front of a face at rest, in the space of "cf_n_head": how far forward its skin reaches in each square
// centimetre of the front view.
class FaceFront {
 public:
  FaceFront(const SkinnedMeshRenderer& face, const SceneObject& head) {
    for (std::size_t i = 0; i < face.mesh->vertices.size(); ++i) {
      const Vec3 point = head.ToLocal(face.WorldVertex(i).position);
      if (point.z < kBehindCheeks) continue;
      float& front = m_front.try_emplace(Cell(point), point.z).first->second;
      front = std::max(front, point.z);
    }
  }

  // Whether a point lies over the eyes, nose, mouth or chin, on the skin or in front of it.
  bool Covers(Vec3 point) const {
    constexpr float kSkinDepth = 0.004f;  // in the head's own metres, as all here
    if (std::abs(point.x) > 0.045f || point.y < -0.04f || point.y > 0.09f) return false;
    const auto cell = m_front.find(Cell(point));
    return cell != m_front.end() && point.z > cell->second - kSkinDepth;
  }

 private:
  static constexpr float kBehindCheeks = 0.03f;
  static std::pair<int, int> Cell(Vec3 point) {
    return {static_cast<int>(std::floor(point.x * 100)), static_cast<int>(std::floor(point.y * 100))};
  }

  std::map<std::pair<int, int>, float> m_front;
};

class Springs : public ShippedCoach {
 protected:
  // The most vertices carried by a tail's bones that lie over the face in any one frame, over so many
  // seconds.
  int MostOverTheFace(double seconds) {
    const SceneObject& head = Character().Require("cf_n_head");
    const FaceFront face(HeadMesh("cf_O_face"), head);
    int most = 0;
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
      RunFrames();
      int over = 0;
      for (const Handle<SkinnedMeshRenderer>& hair :
           Character().Require("cf_J_FaceUp_ty").GetAllBelow<SkinnedMeshRenderer>()) {
        for (std::size_t i = 0; i < hair->mesh->influences.size(); ++i) {
          const Handle<SceneObject>& bone = hair->bones.at(hair->mesh->influences[i].bones[0]);
          if (bone && bone->name.starts_with("Tail"))
            over += face.Covers(head.ToLocal(hair->WorldVertex(i).position));
        }
      }
      most = std::max(most, over);
    }
    return most;
  }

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

// A curled tail whose lower half hung on its first bone swept across the face as that bone swung.
TEST_F(Springs, NoTailOrBraidCrossesTheFaceInBriskExercises) {
  const std::pair<const char*, int> exercises[] = {
      {"JumpingJack", 2}, {"HighKnees", 4}, {"MountainClimber", 24}};
  for (const char* costume : {"LinYue_1", "Sunny_1", "Priya_1"}) {
    Dress(costume);
    for (const auto& [clip, sport] : exercises) {
      Coach().PlaySportAnimator(clip, sport);
      Coach().CoachAnimator().SetBool(clip, true);
      EXPECT_EQ(MostOverTheFace(5), 0) << costume << " in " << clip;
    }
  }
}

}  // namespace
}  // namespace velmo
