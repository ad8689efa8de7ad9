/*
 * Builds the small surfaces of a face, such as lashes, teeth and tongue, for a given pose. Every
 * builder maps a grid of uv to a place in the front view and a height, negative behind the skin,
 * and OnFace lays that on the head. The grid sizes do not depend on the pose, so a feature's
 * vertices correspond from one pose to the next.
 */
#include "bake/head/face_features.h"

#include <numbers>

namespace velmo::bake {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A sheet drawn in the front view with u running toward +x; z is its height above the skin.
Surface OnFace(const HeadShape& head, int columns, int rows, const std::function<Vec3(Vec2 uv)>& place) {
  Surface sheet = Sheet(columns, rows, [&](Vec2 uv) {
    const Vec3 point = place(uv);
    return head.Front(point, point.z);
  });
  // Relies on u running toward +x and v running down; with one of them reversed the sheet would
  // face the wrong way.
  sheet.TurnInsideOut();
  return sheet;
}

Vec2 AwayFromEye(const HeadShape& head, float t) {
  // Measured on the default pose, so it stays the same as the lid moves. The 1.8 steepens it: (3,
  // 2) becomes (3, 3.6).
  return glm::normalize((LidEdge(head, {}, t) - head.eyeSocket.centre) * Vec2(1, 1.8f));
}

// Of the upper lid, in degrees.
float Slope(const HeadShape& head, const FacePose& pose, float t) {
  // Keeps both samples between 0 and 1, on the upper lid.
  t = glm::clamp(t, 0.05f, 0.95f);
  const Vec2 along = LidEdge(head, pose, t + 0.05f) - LidEdge(head, pose, t - 0.05f);
  return glm::degrees(std::atan2(along.y, along.x));
}

// The edge of the upper teeth, which curves like a smile and falls back toward the cheeks.
Vec3 Bite(const HeadShape& head, float x) {
  // At x = 10 the edge is 0.95 higher and 0.5 further back than in the middle.
  return {x, head.mouthHeight - 2.7f + x * x * 0.0095f, -2.4f - x * x * 0.005f};
}

}  // namespace

Surface EyeWhite(const HeadShape& head, const FacePose& pose) {
  return OnFace(head, 8, 4, [&](Vec2 uv) {
    // Below 0.6 the white no longer follows the closing lid. It reaches 4 past both lids, behind
    // the skin.
    const Vec2 top = LidEdge(head, {.upperLid = std::max(pose.upperLid, 0.6f)}, uv.x) + Vec2(0, 4);
    const Vec2 bottom = LidEdge(head, {}, 2 - uv.x) - Vec2(0, 4);
    return Vec3(glm::mix(top, bottom, uv.y) + Vec2(6 * uv.x - 3, 0), -2.3f);
  });
}

Surface Iris(const HeadShape& head, const FacePose& pose) {
  return OnFace(head, 4, 4, [&](Vec2 uv) {
    return Vec3(head.iris.At({2 * uv.x - 1, 1 - 2 * uv.y}) + pose.gaze, -1.2f);
  });
}

Surface UpperLashes(const HeadShape& head, const FacePose& pose) {
  return OnFace(head, 14, 3, [&](Vec2 uv) {
    // With 14 columns t goes from -1/12 to 13/12, one step past each end of the lid.
    const float t = (14 * uv.x - 1) / 12;  // on the spokes of the skin
    const float out = 9 - 13.5f * uv.y;
    // A closing lid takes its shadow in.
    const float size = Lerp(out < 0 ? 0.55f : 1, 1, pose.upperLid - pose.lowerLid);
    // The lashes follow the lid's change of slope closely at t = 0 and hardly at t = 1: 20 degrees
    // turn them by 19 and by 2.
    const float turn = (Slope(head, pose, t) - Slope(head, {}, t)) * Lerp(0.95f, 0.1f, t);
    const Vec2 away = AngleAxis(turn, kForward) * Vec3(AwayFromEye(head, t), 0);
    return Vec3(LidEdge(head, pose, t) + away * out * size,
                0.8f + 0.04f * std::abs(out) + 0.5f * (1 - pose.upperLid));
  });
}

Surface LowerLashes(const HeadShape& head, const FacePose& pose) {
  return OnFace(head, 12, 1, [&](Vec2 uv) {
    const float t = 2 - uv.x;
    // An opening of 0.25 gives a size of 0.55, and a shut eye 0.1.
    const float size = Lerp(0.1f, 1, 2 * (pose.upperLid - pose.lowerLid));
    return Vec3(LidEdge(head, pose, t) + AwayFromEye(head, t) * (6 * uv.y - 2) * size, 0.5f);
  });
}

Surface Tear(const HeadShape& head, const FacePose& pose, int size) {
  // Size 0 wells up while tears go from 0 to 1, size 1 from 1 to 2: at 1.5 they stand at 1 and
  // 0.5.
  const float welling = glm::clamp(pose.tears - size, 0.0f, 1.0f);
  return OnFace(head, 6, 1, [&](Vec2 uv) {
    const float t = 1.15f + (1 - uv.x) * (0.7f - 0.25f * size);
    // The small constants keep the sheet from collapsing to no area, at its ends or without tears.
    const float height = (0.01f + welling * (1.2f + size * size)) * (0.02f + std::sin(kPi * uv.x));
    return Vec3(LidEdge(head, pose, t) + Vec2(0, (0.3f - 1.3f * uv.y) * height - 1 + welling),
                welling > 0 ? 0.8f : -0.4f);
  });
}

Surface Brow(const HeadShape& head, const FacePose& pose) {
  const std::vector<float> rise = {pose.brow[0], pose.brow[1], pose.brow[2]};
  return OnFace(head, 10, 2, [&](Vec2 uv) {
    // A frown moves the brow in full at u = 0 and not at all at u = 1.
    const Vec2 moved{-pose.frown * (1 - uv.x), Spline(rise, uv.x)};
    return Vec3(Spline(head.brow, uv.x) + moved + Vec2(0, 8 - 16 * uv.y), 0.7f);
  });
}

Surface Nostril(const HeadShape& head, const FacePose& pose) {
  const Vec2 tip = head.nose.back().at;
  return OnFace(head, 4, 2, [&](Vec2 uv) {
    const float flare = 0.06f * (pose.width - FacePose().width);
    const float thickness = 2.2f * (0.1f + std::sin(kPi * uv.x));
    return Vec3(2.4f + (4.6f + flare) * uv.x, tip.y - 3.6f + 1.6f * uv.x + (0.5f - uv.y) * thickness, 0.35f);
  });
}

Surface UpperTeeth(const HeadShape& head, const FacePose& pose) {
  return OnFace(head, 6, 1, [&](Vec2 uv) {
    return Bite(head, 24 * uv.x) + kUp * (10 * (1 - uv.y) + 0.25f * pose.upperLip);
  });
}

Surface LowerTeeth(const HeadShape& head, const FacePose& pose) {
  // A full bite cancels the lower lip's part, and the teeth then move with the upper ones. With
  // lowerLip 10 and upperLip 0, drop is 9.2 at bite 0 and 0 at bite 1.
  const float drop = 0.92f * pose.lowerLip * (1 - pose.bite) - 0.25f * pose.upperLip;
  return OnFace(head, 6, 1,
                [&](Vec2 uv) { return Bite(head, 21 * uv.x) - Vec3(0, 0.3f + drop + 6 * uv.y, 1.2f); });
}

Surface Canine(const HeadShape& head, const FacePose& pose) {
  return OnFace(head, 2, 1, [&](Vec2 uv) {
    const float point = 0.3f * std::sin(kPi * uv.x);
    return Bite(head, 11 + 4 * uv.x) + Vec3(0, Lerp(1, -point, uv.y) + 0.25f * pose.upperLip, 0.2f);
  });
}

Surface Tongue(const HeadShape& head, const FacePose& pose) {
  const float top = head.mouthHeight - 1.5f - 0.42f * pose.lowerLip;
  return OnFace(head, 4, 4, [&](Vec2 uv) {
    const Vec3 lying{13 * uv.x, top - 4 * uv.x * uv.x * (1 - uv.y) - (4 + 0.4f * pose.lowerLip) * uv.y * uv.y,
                     Lerp(-13, -7, uv.y)};
    // The square root shortens the sides to about 0.55 of the middle, which rounds the tip.
    const float reach = (6 + 0.8f * pose.lowerLip) * uv.y * std::sqrt(1 - 0.7f * uv.x * uv.x);
    const Vec3 stuckOut{7 * uv.x * (1 - 0.3f * uv.y * uv.y), head.mouthHeight - 0.2f * pose.lowerLip - reach,
                        7 * std::sqrt(uv.y) - 2};
    return Lerp(lying, stuckOut, pose.tongue);
  });
}

}  // namespace velmo::bake
