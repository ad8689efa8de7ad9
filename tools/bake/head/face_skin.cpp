/*
 * Makes the skin of half a head, and the hollow of its mouth, for a given pose. The constructor
 * builds a mask at rest once: the outermost rings of eye and mouth, then scattered points kept
 * clear of them, then the triangles that join them. `Outside` copies the mask, moves it with the
 * jaw and cheeks, and closes in on both openings ring by ring. Only positions depend on the pose,
 * which keeps the vertices in the same order.
 */
#include "bake/head/face_skin.h"

#include <numbers>

#include "bake/geometry/triangulation.h"

namespace velmo::bake {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Vec3 kMiddle{0, 25, 15};  // from here, all of the skin is in sight
// Even, so that spokes 0 and 12 fall on the eye's corners; the mouth's count is odd, so that spoke
// 7 falls on its corner.
constexpr int kEyeSpokes = 24;
constexpr int kMouthSpokes = 15;  // from the middle of the upper lip round the corner to that of the lower
constexpr float kEyeRings[] = {0.6f, 0.25f, 0};
constexpr float kMouthRings[] = {0.6f, 0.32f, 0.14f, 0};

// Between neighbouring points of the mask.
float Spacing(Vec3 point) {
  const float ofFace = Lerp(19, 6.3f, Ramp(-25, 15, point.z) * Ramp(115, 70, point.y));
  return Lerp(2.6f, ofFace, Ramp(9, 30, glm::distance(point, Vec3(0, 13, 93))));
}

float JawShare(Vec3 point) { return Ramp(-6, -32, point.y) * Ramp(-10, 55, point.z); }

Vec3 Moved(Vec3 point, const FacePose& pose, float jawShare) {
  const float cheek = Ramp(34, 0, glm::distance(point, Vec3(48, -12, 58)));
  return point + Vec3(0, -1, -0.25f) * (pose.JawDrop() * jawShare) + Vec3(1, 0, 0.6f) * (pose.cheeks * cheek);
}

// Adds a ring and the quads between it and the ring that begins at `outer`, and returns where it begins.
std::uint32_t AddRing(Surface& skin, std::uint32_t outer, int spokes, bool closed,
                      const std::function<Vec3(int)>& point) {
  const std::uint32_t inner = skin.positions.size();
  for (int spoke = 0; spoke < spokes; ++spoke) skin.AddVertex(point(spoke));
  for (int spoke = 0; spoke < spokes - !closed; ++spoke) {
    const int next = (spoke + 1) % spokes;
    skin.AddQuad(outer + spoke, inner + spoke, inner + next, outer + next);
  }
  return inner;
}

}  // namespace

FaceSkin::FaceSkin(const HeadShape& head) : m_head(head) {
  for (int spoke = 0; spoke < kEyeSpokes; ++spoke) m_mask.AddVertex(EyePoint({}, spoke, 1));
  for (int spoke = 0; spoke < kMouthSpokes; ++spoke) m_mask.AddVertex(MouthPoint({}, spoke, 1));
  ScatterMaskPoints();
  JoinMaskPoints();
}

Vec3 FaceSkin::EyePoint(const FacePose& pose, int spoke, float ring) const {
  const float t = 2.0f * spoke / kEyeSpokes;
  const Oval& socket = m_head.eyeSocket;
  // Taken from the face at rest, so that ring 1 stays where the mask has it in every pose.
  const Vec2 outer = socket.At(glm::normalize((LidEdge(m_head, {}, t) - socket.centre) * Vec2(1, 1.3f)));
  return m_head.Front(glm::mix(LidEdge(m_head, pose, t), outer, ring));
}

Vec3 FaceSkin::MouthPoint(const FacePose& pose, int spoke, float ring) const {
  const float angle = kPi * spoke / (kMouthSpokes - 1);
  // In floats the sine of pi can come out just below 0, which would put the last spoke across the
  // profile.
  const Vec2 direction{std::max(std::sin(angle), 0.0f), std::cos(angle)};
  const bool lower = direction.y < 0;
  const float opening = std::pow(std::abs(direction.y), Lerp(1.5f, 1, pose.round));
  const auto edge = [&](const FacePose& of) {
    // `Moved` adds the jaw's drop later: a `lowerLip` of 10 without a bite gives 4 - 10 = -6 here
    // and drops another 4 there, 10 in all at the middle.
    const float parting = lower ? of.JawDrop() - of.lowerLip : of.upperLip;
    const float corner = (of.smile + of.smirk) * direction.x * direction.x;
    return Vec2(of.width * direction.x, m_head.mouthHeight + corner + parting * opening);
  };
  // The lips move whole, and the skin round them gives way.
  const float follows = glm::clamp((1 - ring) / 0.8f, 0.0f, 1.0f);
  const Vec3 outer = m_head.Front(m_head.muzzle.At(direction));
  // Up to ring 0.2 the whole shift of the lip applies, at 0.6 half of it, and at 1 none.
  const Vec2 place = glm::mix(edge({}), Vec2(outer), ring) + (edge(pose) - edge({})) * follows;

  const float fullness = 1.3f * Ramp(0, 0.14f, ring) * Ramp(0.6f, 0.2f, ring) * std::abs(direction.y);
  const float lift = fullness + pose.pout * follows - 0.6f * Ramp(0.14f, 0, ring);
  // At the opening the lower lip follows the jaw by its own curve and the upper not at all; at
  // ring 1 the share is the one that `Outside` uses for the mask, so the two stay joined.
  return Moved(m_head.Front(place, lift), pose, Lerp(JawShare(outer), lower ? opening : 0, follows));
}

void FaceSkin::ScatterMaskPoints() {
  const auto offer = [&](Vec3 direction) {
    const Vec3 point = m_head.Toward(kMiddle, direction);
    const float spacing = Spacing(point);
    // The rings of the eye and mouth fill these places. The ovals are tested without depth, so
    // points further back must be let through first.
    if (point.z > 30 && std::min(m_head.eyeSocket.Level(point), m_head.muzzle.Level(point)) < 1.12f) return;
    if (direction.x > 0 && point.x < 0.6f * spacing) return;
    const auto crowds = [&](Vec3 other) { return glm::distance(point, other) < 0.85f * spacing; };
    if (std::ranges::none_of(m_mask.positions, crowds)) m_mask.AddVertex(point);
  };
  // The profile first, then row by row away from it.
  constexpr int kSteps = 320;
  for (int row = 0; row < kSteps / 4; ++row) {
    const float out = 2 * kPi * row / kSteps;
    // Rows take fewer steps as they close in on the side of the head: 320 on the profile, 226 at
    // 45 degrees, 6 in the last.
    const int count = kSteps * std::cos(out);
    for (int step = 0; step < count; ++step) {
      const float around = 2 * kPi * step / count;
      offer({std::tan(out), std::sin(around), std::cos(around)});
    }
  }
}

void FaceSkin::JoinMaskPoints() {
  std::vector<Vec2> flat;  // a stereographic map, which keeps circles circles
  for (Vec3 point : m_mask.positions) {
    const Vec3 direction = glm::normalize(point - kMiddle);
    // On the right half `direction.x` is not negative, so the divisor is at least 1 and the map
    // stays within the unit circle.
    flat.push_back(Vec2(direction.y, direction.z) / (1 + direction.x));
  }
  for (const Triangle& triangle : Triangulate(flat)) {
    const auto [first, last] = std::ranges::minmax(triangle);
    // Corners 0 to 23 are the eye's ring and 24 to 38 the mouth's; a triangle with all three in
    // one ring would cover the opening.
    const bool inOpening = last < kEyeSpokes || (first >= kEyeSpokes && last < kEyeSpokes + kMouthSpokes);
    const bool inProfile =
        std::ranges::all_of(triangle, [&](int corner) { return m_mask.positions[corner].x < 0.01f; });
    if (!inOpening && !inProfile)
      m_mask.indices.insert(m_mask.indices.end(), triangle.begin(), triangle.end());
  }
}

Surface FaceSkin::Outside(const FacePose& pose) const {
  Surface skin = m_mask;
  for (Vec3& point : skin.positions) point = Moved(point, pose, JawShare(point));
  std::uint32_t outer = 0;
  for (float ring : kEyeRings)
    outer = AddRing(skin, outer, kEyeSpokes, true, [&](int spoke) { return EyePoint(pose, spoke, ring); });
  outer = kEyeSpokes;
  for (float ring : kMouthRings)
    outer =
        AddRing(skin, outer, kMouthSpokes, false, [&](int spoke) { return MouthPoint(pose, spoke, ring); });
  return skin;
}

Surface FaceSkin::InsideOfMouth(const FacePose& pose) const {
  Surface inside;
  for (int spoke = 0; spoke < kMouthSpokes; ++spoke) inside.AddVertex(MouthPoint(pose, spoke, 0));
  const std::uint32_t wall = AddRing(inside, 0, kMouthSpokes, false, [&](int spoke) {
    return MouthPoint(pose, spoke, 0.4f) - kForward * 13.0f;
  });
  // Every spoke ends at the same point, which closes the hollow at the back.
  AddRing(inside, wall, kMouthSpokes, false, [&](int) { return m_head.Front(m_head.muzzle.centre, -32); });
  return inside;
}

}  // namespace velmo::bake
