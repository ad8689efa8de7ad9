#include "bake/figure/weights.h"

#include <glm/gtc/constants.hpp>

namespace velmo::bake {
namespace {

// A bone, and the place along a limb at which it carries all the skin.
struct Station {
  const char* bone;
  float place;
};

// Heights, and distances from the middle, in the rest pose.
constexpr Station kTrunk[] = {{"cf_s_waist02", 0.90f},
                              {"cf_s_waist01", 0.98f},
                              {"cf_s_spine01", 1.07f},
                              {"cf_s_spine02", 1.17f},
                              {"cf_s_spine03", 1.28f}};
constexpr Station kThigh[] = {
    {"cf_s_thigh03_R", 0.56f}, {"cf_s_thigh02_R", 0.68f}, {"cf_s_thigh01_R", 0.80f}};
constexpr Station kShin[] = {
    {"cf_j_foot_R", 0.075f}, {"cf_s_leg03_R", 0.14f}, {"cf_s_leg02_R", 0.31f}, {"cf_s_leg01_R", 0.42f}};
constexpr Station kUpperArm[] = {{"cf_s_arm01_R", 0.21f}, {"cf_s_arm02_R", 0.30f}, {"cf_s_arm03_R", 0.39f}};
constexpr Station kForearm[] = {
    {"cf_s_forearm01_R", 0.48f}, {"cf_s_forearm02_R", 0.57f}, {"cf_s_wrist_R", 0.65f}};
// Distances from the middle of a breast.
constexpr Station kBust[] = {{"cf_d_bust03_R", 0}, {"cf_d_bust02_R", 0.03f}, {"cf_d_bust01_R", 0.055f}};

// Shares out one point's weight. It thinks of the right side, and mirrors the bones' names for the left.
class Weigher {
 public:
  Weigher(const Body& body, Vec3 point)
      : m_body(body),
        m_left(point.x < 0),
        m_point(OnTheRight(point)),
        m_place(body.Locate(m_point)),
        m_rest(m_place.toRest * Vec4(m_point, 1)) {}

  void WeighSkin() {
    const auto [aboveShoulder, inArm] = Bend("cf_d_shoulder_R", m_place.arm, 1);
    const auto [inTrunk, inLeg] = Bend("cf_d_hip_R", m_place.leg, aboveShoulder);
    Trunk(inTrunk);
    Arm(inArm);
    Leg(inLeg);
  }

  // It moves as the hips and thighs beneath it do, but bridges the gap between the legs.
  void WeighDrape() {
    const float front = Ramp(-0.09f, 0.02f, m_point.z);
    const float swinging = Ramp(0.88f, 0.75f, m_point.y) * Lerp(0.7f, 0.03f, front);
    Chains(swinging);
    const float overThigh = m_body.Locate({std::max(m_point.x, 0.06f), m_point.y, m_point.z}).leg;
    const float leg = Lerp(m_place.leg, overThigh, std::max(front, Ramp(0.85f, 0.8f, m_point.y)));
    const float ownSide = Ramp(-0.075f, 0.075f, m_point.x);
    const auto [aboveOwn, inOwn] = Bend("cf_d_hip_R", leg, (1 - swinging) * ownSide);
    const auto [aboveOther, inOther] = Bend("cf_d_hip_L", leg, (1 - swinging) * (1 - ownSide));
    Trunk(aboveOwn + aboveOther);
    Add("cf_s_thigh01_R", inOwn);
    Add("cf_s_thigh01_L", inOther);
  }

  // Taking the fifth weight off the first four lets a bone fade out of them instead of dropping out.
  Model::Influence Strongest() {
    m_shares.resize(std::max<std::size_t>(m_shares.size(), 5));
    std::ranges::stable_sort(m_shares, std::greater(), &Share::weight);
    Model::Influence influence;
    for (int i = 0; i < 4; ++i) {
      influence.joints[i] = m_shares[i].bone;
      influence.weights[i] = m_shares[i].weight - m_shares[4].weight * 0.999f;
    }
    return influence;
  }

 private:
  struct Share {
    int bone = 0;
    float weight = 0;
  };

  void Add(std::string bone, float weight) {
    if (weight < 1e-3f) return;
    if (m_left && (bone.ends_with("_R") || bone.ends_with("_L")))
      bone.back() = bone.back() == 'R' ? 'L' : 'R';
    m_shares.push_back({m_body.GetStance().Rest().IndexOf(bone), weight});
  }

  // Gives a bone that part of the weight, and returns the rest.
  float Take(const char* bone, float part, float weight) {
    Add(bone, weight * part);
    return weight * (1 - part);
  }

  // Across a joint the weight passes through the follower that turns half as far, which keeps the bend round.
  // Returns what is left for before and for after it.
  std::pair<float, float> Bend(const char* follower, float t, float weight) {
    Add(follower, weight * 2 * t * (1 - t));
    return {weight * (1 - t) * (1 - t), weight * t * t};
  }

  void Chain(std::span<const Station> stations, float place, float weight) {
    std::size_t i = 0;
    while (i + 2 < stations.size() && place > stations[i + 1].place) ++i;
    // Eased, so that a slider that swells one bone rounds the skin instead of raising a ridge at its station.
    const float t = glm::smoothstep(stations[i].place, stations[i + 1].place, place);
    Add(stations[i].bone, Take(stations[i + 1].bone, t, weight));
  }

  void Trunk(float weight) {
    const auto [x, y, z] = std::tuple(m_point.x, m_point.y, m_point.z);
    weight = Take("cf_j_head", Ramp(1.465f, 1.52f, y), weight);
    weight = Take("cf_s_neck", Ramp(1.38f, 1.445f, y + 0.25f * z) * Ramp(0.1f, 0.05f, x), weight);
    weight = Take("cf_j_shoulder_R", Ramp(0.03f, 0.15f, x) * Ramp(1.22f, 1.36f, y), weight);

    const float offMiddle = Ramp(0, 0.04f, x);
    const float fromBust = glm::distance(Vec2(x, y), Vec2(0.068f, 1.25f));
    const float bust = Ramp(0.085f, 0.02f, fromBust) * Ramp(0.03f, 0.09f, z) * offMiddle;
    Chain(kBust, fromBust, weight * bust);
    const float seat =
        Ramp(0.13f, 0.03f, glm::distance(Vec2(x, y), Vec2(0.065f, 0.9f))) * Ramp(-0.01f, -0.09f, z);
    Chain(kTrunk, y, Take("cf_s_siri_R", seat * offMiddle * 0.85f, weight * (1 - bust)));
  }

  void Arm(float weight) {
    const auto [upper, lower] = Bend("cf_d_elbow_R", Ramp(0.375f, 0.495f, m_rest.x), weight);
    const float hand = Ramp(0.655f, 0.695f, m_rest.x);
    Chain(kUpperArm, m_rest.x, upper);
    Chain(kForearm, m_rest.x, lower * (1 - hand));
    if (lower * hand > 0) Hand(lower * hand);
  }

  void Hand(float weight) {
    std::vector<float> closeness;
    float sum = 0;
    for (const Body::Finger& finger : m_body.RightFingers()) {
      const Vec3 root = closeness.empty() ? finger[0] : finger[0] - (finger[3] - finger[0]) * 0.8f;
      sum += closeness.emplace_back(
          std::exp(-glm::distance(m_point, ClosestPointOnSegment(m_point, root, finger[3])) / 0.002f));
    }
    float palm = weight;
    for (std::size_t i = 0; i < closeness.size(); ++i) palm -= Finger(i, weight * closeness[i] / sum);
    Add("cf_s_hand_R", palm);
  }

  // Returns how much of the weight the finger has taken.
  float Finger(std::size_t index, float weight) {
    const Body::Finger& finger = m_body.RightFingers()[index];
    const Vec3 direction = glm::normalize(finger[3] - finger[0]);
    float taken = 0;
    for (int joint = 2; joint >= 0; --joint) {
      const float along = glm::dot(m_point - finger[joint], direction);
      const float beyond =
          joint > 0 ? Ramp(-0.008f, 0.008f, along) : Ramp(-0.012f, index == 0 ? 0.03f : 0.012f, along);
      Add(fmt::format("cf_j_{}0{}_R", kFingers[index], joint + 1), weight * beyond - taken);
      taken = weight * beyond;
    }
    return taken;
  }

  void Leg(float weight) {
    const auto [upper, lower] = Bend("cf_d_knee_R", Ramp(0.575f, 0.405f, m_rest.y), weight);
    Chain(kThigh, m_rest.y, upper);
    Chain(kShin, m_rest.y, Take("cf_j_toes_R", Ramp(0.09f, 0.14f, m_rest.z), lower));
  }

  // The chains stand at even angles, clockwise from above, the first just right of the front.
  void Chains(float weight) {
    constexpr int kChains = 8;
    const float turns = std::atan2(m_left ? -m_point.x : m_point.x, m_point.z) / glm::two_pi<float>();
    const float around = (turns + 1) * kChains - 0.5f;

    for (int side = 0; side < 2; ++side) {
      const float share = weight * (side ? glm::fract(around) : 1 - glm::fract(around));
      const int chain = (static_cast<int>(around) + side) % kChains;
      Add(fmt::format("cf_j_sk_0{}_01", chain), share);
    }
  }

  const Body& m_body;
  bool m_left;
  Vec3 m_point;
  Body::Place m_place;
  Vec3 m_rest;
  std::vector<Share> m_shares;
};

}  // namespace

Model::Influence SkinInfluence(const Body& body, Vec3 point) {
  Weigher weigher(body, point);
  weigher.WeighSkin();
  return weigher.Strongest();
}

Model::Influence DrapeInfluence(const Body& body, Vec3 point) {
  Weigher weigher(body, point);
  weigher.WeighDrape();
  return weigher.Strongest();
}

}  // namespace velmo::bake
