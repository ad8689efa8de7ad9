/*
 * Turns the first animation of a glTF file into joint curves and hands them to the SkeletalClip
 * constructor, which checks them. Decode walks the animation's channels, skips those whose path is
 * no joint channel, and reads key times and values for the rest. Rotations and positions are
 * mirrored on the way in, while scales pass unchanged.
 */
#include <tiny_gltf.h>

#include <optional>

#include "engine/animation/skeletal_clip.h"
#include "engine/base/error.h"
#include "engine/render/gltf_file.h"

namespace velmo {
namespace {

// Nothing for what is no joint's, such as morph weights.
std::optional<JointChannel> ChannelOf(const std::string& path) {
  if (path == "rotation") return JointChannel::Rotation;
  if (path == "translation") return JointChannel::Position;
  if (path == "scale") return JointChannel::Scale;
  return {};
}

Vec4 ReadValue(const float* numbers, JointChannel channel) {
  const Vec3 vector(numbers[0], numbers[1], numbers[2]);
  if (channel == JointChannel::Scale) return {vector, 0};
  if (channel == JointChannel::Position) return {GltfFile::Mirrored(vector), 0};
  // The file keeps w last, but the quaternion's constructor takes it first.
  const Quat rotation = GltfFile::Mirrored(Quat(numbers[3], vector));
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// Steps and splines are read as straight lines between their keys.
JointCurve ReadCurve(const GltfFile& gltf, const tinygltf::AnimationSampler& sampler, JointCurve curve) {
  const std::size_t width = curve.channel == JointChannel::Rotation ? 4 : 3;
  const std::size_t tangent = sampler.interpolation == "CUBICSPLINE" ? width : 0;
  const std::vector<float> numbers = gltf.ReadFloats(sampler.output, width);
  curve.times = gltf.ReadFloats(sampler.input, 1);
  // A spline stores an incoming tangent, the value and an outgoing tangent for each key. For a
  // rotation the values therefore start at 4, 16 and 28; without tangents they start at 0, 4 and
  // 8.
  for (std::size_t at = tangent; at + width <= numbers.size(); at += width + 2 * tangent) {
    curve.values.push_back(ReadValue(&numbers[at], curve.channel));
  }
  return curve;
}

}  // namespace

std::shared_ptr<SkeletalClip> SkeletalClip::Decode(const ResourceFile& file) {
  const GltfFile gltf(file.bytes);
  const tinygltf::Model& model = gltf.Model();
  if (model.animations.empty()) Fail("there is no animation");
  const tinygltf::Animation& animation = model.animations.front();
  std::vector<JointCurve> curves;
  for (const tinygltf::AnimationChannel& keyed : animation.channels) {
    if (const std::optional<JointChannel> channel = ChannelOf(keyed.target_path)) {
      // An index outside the file's lists makes at() throw here instead of reading past their end.
      curves.push_back(ReadCurve(gltf, animation.samplers.at(keyed.sampler),
                                 {model.nodes.at(keyed.target_node).name, *channel}));
    }
  }
  return std::make_shared<SkeletalClip>(std::move(curves));
}

}  // namespace velmo
