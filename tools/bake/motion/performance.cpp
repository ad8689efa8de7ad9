/*
 * Turns one timeline into an animation by sampling it at the clip frame rate. For each frame
 * PoseAt asks the timeline for the poses on both sides of the moment, adds breath and a lag of
 * head and wrists, has the body solver turn both into joints and blends them. Perform gathers the
 * results in one rotation curve per solved joint and one position curve for the first joint, which
 * carries the whole body.
 */
#include "bake/motion/performance.h"

#include <algorithm>
#include <numbers>

#include "engine/animation/pose.h"
#include "engine/animation/skeletal_clip.h"

namespace velmo::bake {
namespace {

constexpr float kTrailSeconds = 0.07f;

// From -1, breathed out, to 1. A timeline holds whole breaths, or none.
float BreathAt(const Timeline& timeline, float time) {
  // The whole number lets the sine end a cycle where it began, so the loop joins. With 4 seconds a
  // breath, a cycle of 6 seconds gives round(1.3) = 1 breath, one of 2 seconds gives round(0.3) =
  // 0 and so stays at 0.
  const float breaths = timeline.cycle ? std::round(timeline.Length() / kBreathSeconds - 0.2f) : 0;
  return std::sin(2 * std::numbers::pi_v<float> * breaths * time / timeline.Length());
}

// Chest and head turn in opposite directions, so that the head keeps nearly level while the chest
// breathes.
KeyPose Enlivened(KeyPose pose, const KeyPose& earlier, float breath) {
  pose.head = earlier.head;
  pose.chest.x -= 1.1f * breath;
  pose.head.x += 0.8f * breath;
  for (const int arm : {KeyPose::kRightArm, KeyPose::kLeftArm}) {
    pose.limbs[arm].wrist = earlier.limbs[arm].wrist;
    pose.limbs[arm].shrug += 1.1f * breath;
  }
  return pose;
}

std::vector<Transform> PoseAt(const Move& move, const Timeline& timeline, const BodySolver& solver,
                              float time) {
  const Timeline::Moment now = timeline.At(time);
  const Timeline::Moment earlier = timeline.At(time - kTrailSeconds);
  // The head can come from either side, since the two differ in their limbs alone. The wrists have
  // to be mixed, and both solves then get the same ones.
  KeyPose trailing = earlier.leaving;
  for (const int arm : {KeyPose::kRightArm, KeyPose::kLeftArm}) {
    Vec2& wrist = trailing.limbs[arm].wrist;
    wrist = glm::mix(wrist, earlier.arriving.limbs[arm].wrist, earlier.progress);
  }
  const float breath = move.breath * BreathAt(timeline, time);
  std::vector<Transform> pose = solver.Solve(Enlivened(now.leaving, trailing, breath), move.pin);
  BlendPoses(pose, solver.Solve(Enlivened(now.arriving, trailing, breath), move.pin), now.progress);

  // Done after the blend, on the first joint, so the turn and the lift of the mat carry the body
  // as a whole.
  Transform& hips = pose[solver.Joints().front()];
  const Quat turn = AngleAxis(move.turn, kUp);
  hips = {turn * hips.position + kUp * (move.mat ? kMatThickness : 0), turn * hips.rotation};
  return pose;
}

// Of a value that stands still, only the first and the last key stay.
void AddKey(Model::Curve& curve, float time, Vec4 value) {
  // The comparison is with stored keys, so a slow drift adds up until it passes the tolerance and
  // gets a key of its own.
  const auto same = [&](int back) { return glm::distance(curve.values.end()[-back], value) < 1e-5f; };
  if (curve.values.size() >= 2 && same(1) && same(2)) return void(curve.times.back() = time);
  curve.times.push_back(time);
  curve.values.push_back(value);
}

// Only the joints that are keyed and those above them, each under its own name.
int AddJoint(Model& model, const Skeleton& skeleton, int index) {
  const Skeleton::Bone& bone = skeleton.Bones()[index];
  const auto known = std::ranges::find(model.nodes, bone.name, &Model::Node::name);
  if (known != model.nodes.end()) return known - model.nodes.begin();
  // The parent goes in first, because the node needs its index.
  const int parent = bone.parent < 0 ? -1 : AddJoint(model, skeleton, bone.parent);
  return model.AddNode({bone.name, parent, bone.local});
}

}  // namespace

Model Perform(const Move& move, const Timeline& timeline, const Skeleton& skeleton) {
  const BodySolver solver(skeleton);
  const std::vector<int>& joints = solver.Joints();
  Model model;
  std::vector<Model::Curve> curves;
  for (const int joint : joints) curves.push_back({AddJoint(model, skeleton, joint), Model::Curve::Rotation});
  // Stays last: the loop below matches curves to joints by index and reaches this one with back().
  curves.push_back({curves.front().node, Model::Curve::Position});

  // Both ends are sampled, so there is one key time more than frames. The length must round to at
  // least one frame, as the time is divided by their number.
  const int frames = std::lround(timeline.Length() * SkeletalClip::kFramesPerSecond);
  for (int frame = 0; frame <= frames; ++frame) {
    const float time = timeline.Length() * frame / frames;
    const std::vector<Transform> pose = PoseAt(move, timeline, solver, time);
    for (std::size_t i = 0; i < joints.size(); ++i) {
      const Quat turn = pose[joints[i]].rotation;
      AddKey(curves[i], time, {turn.x, turn.y, turn.z, turn.w});
    }
    AddKey(curves.back(), time, {pose[joints.front()].position, 0});
  }
  model.animations.push_back({move.name, std::move(curves)});
  return model;
}

}  // namespace velmo::bake
