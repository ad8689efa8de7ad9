#pragma once

#include <glm/ext/vector_int4_sized.hpp>
#include <vector>

#include "engine/base/math.h"
#include "engine/resource/resource_store.h"

namespace velmo {

enum class JointChannel { Rotation, Position, Scale };

// One channel of one joint, as it is authored. Between keys it runs straight.
struct JointCurve {
  std::string joint;
  JointChannel channel = JointChannel::Rotation;
  std::vector<float> times;  // seconds, rising
  std::vector<Vec4> values;  // a rotation as x, y, z, w

  Vec4 At(float time) const;
};

// Joint movement: the first animation of a glTF file. It is checked once and then kept at an even rate, frame
// after frame, so that sampling reads two short rows and never searches.
class SkeletalClip {
 public:
  struct Track {
    std::string joint;
    JointChannel channel;
  };

  static constexpr float kFramesPerSecond = 30;
  static constexpr std::string_view kExtensions[] = {".glb"};
  static constexpr bool kDecodesOnAnyThread = true;
  static std::shared_ptr<SkeletalClip> Decode(const ResourceFile& file);

  // Fails on a curve that cannot be played.
  explicit SkeletalClip(std::vector<JointCurve> curves);

  float Length() const { return m_length; }
  std::span<const Track> Tracks() const { return m_tracks; }

  // Writes the keyed channels and leaves the others. `joints` has each track's place in the pose, or a
  // negative number to skip it. Before the start and after the end the clip stands still.
  void Sample(float time, std::span<const int> joints, std::span<Transform> pose) const;

 private:
  void AddFrame(std::span<const JointCurve> curves, float time);

  std::vector<Track> m_tracks;  // the rotations first
  std::size_t m_rotationTracks = 0;
  float m_length = 0;
  int m_lastFrame = 0;
  std::vector<glm::i16vec4> m_rotations;  // each on the same side of the sphere as the one a frame before
  std::vector<Vec3> m_vectors;
};

}  // namespace velmo
