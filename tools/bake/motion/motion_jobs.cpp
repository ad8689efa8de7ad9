/*
 * Adds two bake jobs, one for what the coach plays and one for the mat. BakeClips reads the moves
 * once and hands the same list to the clips, the controller and the faces, so their names agree.
 * BakeMat spans surfaces between rings from MatOutline and gives them two materials in one node.
 */
#include "bake/motion/motion_jobs.h"

#include "bake/geometry/meshing.h"
#include "bake/motion/coach_controller.h"
#include "bake/motion/expression_clips.h"
#include "bake/motion/performance.h"

namespace velmo::bake {
namespace {

void BakeClips(Workbench& bench) {
  const Skeleton skeleton(bench);
  const std::vector<Move> moves = ReadMoves(bench);
  for (const Move& move : moves) {
    const auto write = [&](const Timeline& timeline, const char* ending) {
      bench.WriteResource(kClipFolder + move.name + ending + ".glb",
                          ToGlb(Perform(move, timeline, skeleton)));
    };
    // The endings must match the clips that ControllerBuilder names in its states.
    write(move.cycle, "");
    if (move.enter) write(*move.enter, kEnterClip);
    // Idle and touch moves have no waiting state in the controller, so they need no clip for it.
    if (move.kind != MoveKind::Idle && move.kind != MoveKind::Touch) write(move.Waiting(), kWaitingClip);
  }
  bench.WriteResource("Animation/Coach.json", CoachController(moves));
  BakeExpressionClips(moves, bench);
}

// A ring of a rounded rectangle, `inset` inside the mat's edge.
Vec3 MatOutline(float around, float inset, float height) {
  constexpr Vec2 kHalfSize(1.08f, 0.39f);
  constexpr float kCorner = 0.07f;
  constexpr int kPointsPerCorner = 6;
  // Snaps to one of 24 points; 1 wraps round to point 0, which closes the ring.
  const int point = std::lround(around * 4 * kPointsPerCorner) % (4 * kPointsPerCorner);
  const int corner = point / kPointsPerCorner;
  const auto direction = [](float degrees) { return AngleAxis(degrees, kUp) * kForward; };
  // The corner centres stay at 1.01 and 0.32 whatever the inset. Only the radius shrinks, so an
  // inset must stay below 0.07.
  const Vec3 centre =
      glm::sign(direction(90 * corner + 45)) * Vec3(kHalfSize.x - kCorner, 0, kHalfSize.y - kCorner);
  // Dividing by 5 puts the six points of a corner on both its ends and between: point 7 is the
  // second of corner 1, at 90 * 1.2 = 108 degrees. A straight side is the step from one corner's
  // last point to the next one's first, at the same angle.
  const float angle = 90 * (corner + point % kPointsPerCorner / (kPointsPerCorner - 1.0f));
  return centre + direction(angle) * (kCorner - inset) + kUp * height;
}

// It lies along x, with a lighter line inside its edge.
void BakeMat(Workbench& bench) {
  // Each Vec2 is an inset and a height. The 24 is MatOutline's 4 corners of 6 points, so the two
  // change together.
  const auto band = [](Vec2 inner, Vec2 outer) {
    return Sheet(24, 1, [=](Vec2 uv) {
      const Vec2 ring = glm::mix(inner, outer, uv.y);
      return MatOutline(1 - uv.x, ring.x, ring.y);
    });
  };
  Surface rubber = Sheet(24, 1, [](Vec2 uv) {
    return Lerp(kUp * kMatThickness, MatOutline(1 - uv.x, 0.04f, kMatThickness), uv.y);
  });
  // The rubber leaves out the insets from 0.04 to 0.03, where the pale line lies, so the two do
  // not overlap.
  rubber.Append(band({0.03f, kMatThickness}, {0.004f, kMatThickness}));
  rubber.Append(band({0.004f, kMatThickness}, {0, 0}));

  Model model;
  const int teal = model.AddMaterial({.name = "Rubber", .color = ParseColor("#45B0A6"), .shader = "Matte"});
  const int pale = model.AddMaterial({.name = "Line", .color = ParseColor("#BDEBE4"), .shader = "Matte"});
  model.AddNode(
      {.name = "Mat",
       .primitives = {{rubber, teal}, {band({0.04f, kMatThickness}, {0.03f, kMatThickness}), pale}}});
  bench.WriteResource("Prefabs/Prop/Mat.glb", ToGlb(model));
}

}  // namespace

void AddMotionJobs(Jobs& jobs) {
  jobs.push_back({"moves/clips",
                  {kPoseFolder, "tools/bake/motion", Skeleton::kSource, "tools/bake/figure/skeleton.cpp",
                   "tools/bake/gltf"},
                  BakeClips});
  jobs.push_back({"moves/mat", {"tools/bake/motion", "tools/bake/geometry", "tools/bake/gltf"}, BakeMat});
}

}  // namespace velmo::bake
