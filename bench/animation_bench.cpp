/*
 * Times one frame of skeletal animation: two synthetic clips are sampled at the same moment,
 * blended, and the result is turned into model-space matrices. Clips and buffers are made before
 * the loop, so that their making is not timed.
 */
#include <benchmark/benchmark.h>

#include <numeric>

#include "engine/animation/pose.h"
#include "engine/animation/skeletal_clip.h"
#include "goal.h"

namespace velmo {
namespace {

constexpr int kJoints = 150;

// Every joint turns and moves in every frame.
SkeletalClip BusyClip(float pace) {
  std::vector<JointCurve> curves;
  for (int joint = 0; joint < kJoints; ++joint) {
    JointCurve turn{.channel = JointChannel::Rotation};
    JointCurve move{.channel = JointChannel::Position};
    for (int frame = 0; frame <= 90; ++frame) {
      const float angle = joint + pace * frame;
      turn.times.push_back(frame / SkeletalClip::kFramesPerSecond);
      // Sine and cosine of one angle make a quaternion of length one, whatever the angle.
      turn.values.emplace_back(std::sin(angle), 0, 0, std::cos(angle));
      move.values.emplace_back(0, 0.1f * std::sin(angle), 0, 0);
    }
    move.times = turn.times;
    curves.insert(curves.end(), {turn, move});
  }
  return SkeletalClip(std::move(curves));
}

void TwoBlendedClipsOn150JointsToModelSpace(benchmark::State& state) {
  SetGoal(state, {.seconds = 20e-6});
  const SkeletalClip first = BusyClip(0.02f);
  const SkeletalClip second = BusyClip(0.05f);
  std::vector<int> parents(kJoints);
  // Parents run -1, 0, 1 up to 148: one chain 150 joints long, with each parent ahead of its
  // child.
  std::iota(parents.begin(), parents.end(), -1);
  std::vector<int> joints;
  for (int track = 0; track < 2 * kJoints; ++track) joints.push_back(track % kJoints);

  std::vector<Transform> pose(kJoints);
  std::vector<Transform> other(kJoints);
  std::vector<Mat4> matrices(kJoints);
  float time = 0;
  for (auto _ : state) {
    // Wraps round at the clip's end; both clips were given the same 91 key times.
    time = std::fmod(time + 1.0f / 60, first.Length());
    first.Sample(time, joints, pose);
    second.Sample(time, joints, other);
    BlendPoses(pose, other, 0.4f);
    ToModelSpace(pose, parents, matrices);
    benchmark::DoNotOptimize(matrices.data());
  }
}
BENCHMARK(TwoBlendedClipsOn150JointsToModelSpace)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmo
