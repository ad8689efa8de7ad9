/*
 * Resamples curves at even steps into two flat arrays, so that Sample finds any moment by
 * arithmetic instead of searching keys. The constructor puts the rotation curves first, checks
 * each curve and then adds frame after frame. Rotations are kept as 16-bit quaternions, positions
 * and scales as vectors. Within a frame the values lie in track order, and the joints given to
 * Sample must follow that same order.
 */
#include "engine/animation/skeletal_clip.h"

#include <algorithm>
#include <glm/vector_relational.hpp>

#include "engine/base/error.h"

namespace velmo {
namespace {

constexpr float kLongestClip = 600;  // seconds; bounds what a small file can make us allocate
constexpr float kRotationUnit = 32767;

bool IsRotation(const JointCurve& curve) { return curve.channel == JointChannel::Rotation; }

void Check(const JointCurve& curve) {
  // A NaN fails both comparisons and is refused.
  const auto isTime = [](float time) { return time >= 0 && time <= kLongestClip; };
  const auto isValue = [&](Vec4 value) {
    const float length = glm::length(value);
    // A quaternion near zero could not be normalized.
    return std::isfinite(length) && (!IsRotation(curve) || length > 0.5f);
  };
  if (curve.times.empty() || curve.times.size() != curve.values.size()) {
    Fail("\"{}\" has {} times for {} values", curve.joint, curve.times.size(), curve.values.size());
  }
  if (!std::ranges::all_of(curve.times, isTime) || !std::ranges::is_sorted(curve.times)) {
    Fail("the times of \"{}\" do not rise from 0 to at most {} seconds", curve.joint, kLongestClip);
  }
  if (!std::ranges::all_of(curve.values, isValue)) Fail("\"{}\" has an impossible value", curve.joint);
}

}  // namespace

Vec4 JointCurve::At(float time) const {
  const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
  if (next == 0) return values.front();
  if (next == times.size()) return values.back();
  const Vec4 from = values[next - 1];
  // A quaternion and its negative are the same rotation; the sign nearer to `from` takes the
  // shorter way round.
  const Vec4 to = IsRotation(*this) && glm::dot(from, values[next]) < 0 ? -values[next] : values[next];
  return glm::mix(from, to, (time - times[next - 1]) / (times[next] - times[next - 1]));
}

SkeletalClip::SkeletalClip(std::vector<JointCurve> curves) {
  // The second group begins where the rotations end, so its offset is their number.
  m_rotationTracks = std::ranges::stable_partition(curves, IsRotation).begin() - curves.begin();
  for (const JointCurve& curve : curves) {
    Check(curve);
    m_tracks.push_back({curve.joint, curve.channel});
    m_length = std::max(m_length, curve.times.back());
  }
  // This also catches a clip without curves, or with all its keys at time 0.
  if (m_length == 0) Fail("the clip has no length");
  // At least 1, so that Sample has two frames to blend. The steps are stretched to put the last
  // frame exactly on the clip's end.
  m_lastFrame = std::max(1, static_cast<int>(std::lround(m_length * kFramesPerSecond)));
  m_rotations.reserve((m_lastFrame + 1) * m_rotationTracks);
  for (int frame = 0; frame <= m_lastFrame; ++frame) AddFrame(curves, m_length * frame / m_lastFrame);
}

void SkeletalClip::AddFrame(std::span<const JointCurve> curves, float time) {
  for (const JointCurve& curve : curves.first(m_rotationTracks)) {
    const Vec4 rotation = glm::round(glm::normalize(curve.At(time)) * kRotationUnit);
    // The entry one frame's worth back is the same track in the frame before: with 3 tracks, entry
    // 7 is compared with entry 4. Matching signs here lets Sample mix neighbours without a test.
    const bool flipped = time > 0 && glm::dot(rotation, Vec4(*(m_rotations.end() - m_rotationTracks))) < 0;
    m_rotations.emplace_back(flipped ? -rotation : rotation);
  }
  for (const JointCurve& curve : curves.subspan(m_rotationTracks)) m_vectors.emplace_back(curve.At(time));
}

void SkeletalClip::Sample(float time, std::span<const int> joints, std::span<Transform> pose) const {
  const float place = glm::clamp(time / m_length, 0.0f, 1.0f) * m_lastFrame;
  // With 2 seconds and a last frame of 4, time 0.75 gives place 1.5: frame 1, weight 0.5. The very
  // end gives frame 3 with weight 1, so that the frame after it exists.
  const int frame = std::min(static_cast<int>(place), m_lastFrame - 1);
  const float weight = place - frame;

  const glm::i16vec4* rotations = m_rotations.data() + frame * m_rotationTracks;
  for (std::size_t i = 0; i < m_rotationTracks; ++i) {
    if (joints[i] < 0) continue;
    const Vec4 q =
        glm::normalize(glm::mix(Vec4(rotations[i]), Vec4(rotations[i + m_rotationTracks]), weight));
    // Quat takes w first, whereas it is stored last.
    pose[joints[i]].rotation = Quat(q.w, q.x, q.y, q.z);
  }

  const std::size_t vectorTracks = m_tracks.size() - m_rotationTracks;
  const Vec3* vectors = m_vectors.data() + frame * vectorTracks;
  // `i` counts within the vectors, `track` within all tracks.
  for (std::size_t i = 0, track = m_rotationTracks; i < vectorTracks; ++i, ++track) {
    if (joints[track] < 0) continue;
    Transform& joint = pose[joints[track]];
    (m_tracks[track].channel == JointChannel::Position ? joint.position : joint.scale) =
        glm::mix(vectors[i], vectors[i + vectorTracks], weight);
  }
}

}  // namespace velmo
