/*
 * Turns a Model into the bytes of a binary glTF file. Materials, nodes, skins and animations are
 * added one for one in the model's order, so the model's indices hold in the file unchanged. Bulk
 * data goes through the buffer writer, and the index it returns is stored where the data is used.
 * Mirroring in x negates x in positions, normals and translations, negates y and z in rotations
 * and swaps the winding, while scales and the order of vertices stay as they are.
 */
#include <algorithm>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/gtc/color_space.hpp>
#include <glm/matrix.hpp>
#include <sstream>

#include "bake/geometry/field.h"
#include "bake/gltf/buffer_writer.h"
#include "bake/gltf/model.h"
#include "engine/base/error.h"

namespace velmo::bake {
namespace {

constexpr int kFloat = TINYGLTF_COMPONENT_TYPE_FLOAT;
constexpr int kShort = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
constexpr int kPerVertex = TINYGLTF_TARGET_ARRAY_BUFFER;

// The element type is whatever `change` returns. The values[0] in decltype is not evaluated, so an
// empty list is fine.
template <class T, class Change>
auto Each(const std::vector<T>& values, Change change) {
  std::vector<decltype(change(values[0]))> changed(values.size());
  std::ranges::transform(values, changed.begin(), change);
  return changed;
}

// A mirror in x keeps turns about x and reverses those about y and z: a quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Vec4 MirroredRotation(Vec4 rotation) { return glm::normalize(rotation) * Vec4(1, -1, -1, 1); }

tinygltf::Value Extras(const std::string& key, tinygltf::Value value) {
  return tinygltf::Value(tinygltf::Value::Object{{key, std::move(value)}});
}

// glTF is right-handed, so everything is mirrored in x on the way.
class GlbWriter {
 public:
  explicit GlbWriter(const Model& model) : m_model(model) {}

  std::string Write() {
    m_file.asset.generator = "velmo-bake";
    // The scene has to exist before AddNode, which lists nodes without a parent in it.
    m_file.scenes.resize(1);
    m_file.defaultScene = 0;
    for (const Model::Material& material : m_model.materials) AddMaterial(material);
    for (const Model::Node& node : m_model.nodes) AddNode(node);
    for (const Model::Skin& skin : m_model.skins) AddSkin(skin);
    for (const Model::Animation& animation : m_model.animations) AddAnimation(animation);

    tinygltf::TinyGLTF writer;
    writer.SetImageWriter(nullptr, nullptr);  // the pictures are in the buffer already
    std::ostringstream bytes;
    if (!writer.WriteGltfSceneToStream(&m_file, bytes, false, true)) Fail("the model cannot be written");
    return bytes.str();
  }

 private:
  void AddMaterial(const Model::Material& source) {
    tinygltf::Material& material = m_file.materials.emplace_back();
    material.name = source.name;
    material.doubleSided = source.doubleSided;
    material.alphaMode = source.transparent ? "BLEND" : "OPAQUE";
    if (!source.shader.empty()) material.extras = Extras("shader", tinygltf::Value(source.shader));
    // glTF takes its colour factors as linear values; alpha is not converted.
    const Vec4 color = glm::convertSRGBToLinear(source.color);
    material.pbrMetallicRoughness.baseColorFactor = {color.r, color.g, color.b, color.a};
    // Left out, this would read as 1, fully metallic.
    material.pbrMetallicRoughness.metallicFactor = 0;
    if (!source.png.empty()) material.pbrMetallicRoughness.baseColorTexture.index = AddTexture(source);
  }

  int AddTexture(const Model::Material& material) {
    tinygltf::Image& image = m_file.images.emplace_back();
    image.mimeType = "image/png";
    image.bufferView = m_buffer.AddView(material.png);
    tinygltf::Texture& texture = m_file.textures.emplace_back();
    if (material.coarse) {
      // Other textures get no sampler, and glTF then lets them repeat.
      texture.sampler = m_file.samplers.size();
      tinygltf::Sampler& sampler = m_file.samplers.emplace_back();
      sampler.minFilter = TINYGLTF_TEXTURE_FILTER_LINEAR;
      sampler.wrapS = sampler.wrapT = TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    }
    // Each texture is added together with one image, so the same number is the image's index and
    // the texture's.
    return texture.source = m_file.images.size() - 1;
  }

  // A parent must already have been added, or `at` throws. The new node's index is the list's size
  // before it grows.
  void AddNode(const Model::Node& source) {
    (source.parent < 0 ? m_file.scenes[0].nodes : m_file.nodes.at(source.parent).children)
        .push_back(m_file.nodes.size());
    tinygltf::Node& node = m_file.nodes.emplace_back();
    node.name = source.name;
    node.skin = source.skin;
    const auto& [position, rotation, scale] = source.local;
    const Vec4 turn = MirroredRotation({rotation.x, rotation.y, rotation.z, rotation.w});
    // Values equal to glTF's defaults are left out.
    if (position != Vec3(0)) node.translation = {-position.x, position.y, position.z};
    if (rotation != kNoRotation) node.rotation = {turn.x, turn.y, turn.z, turn.w};
    if (scale != Vec3(1)) node.scale = {scale.x, scale.y, scale.z};
    // AddMesh adds no nodes, so the reference to this one still holds.
    if (!source.primitives.empty()) node.mesh = AddMesh(source);
  }

  int AddMesh(const Model::Node& source) {
    tinygltf::Mesh& mesh = m_file.meshes.emplace_back();
    mesh.name = source.name;
    for (const Model::Primitive& primitive : source.primitives) {
      if (primitive.surface.indices.empty()) Fail("a part of {} has no triangles", source.name);
      mesh.primitives.push_back(MakePrimitive(primitive));
    }
    const auto names = Each(source.morphNames, [](const std::string& name) { return tinygltf::Value(name); });
    if (!names.empty()) mesh.extras = Extras("targetNames", tinygltf::Value(names));
    return m_file.meshes.size() - 1;
  }

  tinygltf::Primitive MakePrimitive(const Model::Primitive& source) {
    // The copy keeps the order of vertices, so colours, influences and morphs still match by
    // index. Its cross products still point out, which in glTF's right-handed space means
    // counter-clockwise from outside, as the format wants.
    const Surface surface = MirroredCopy(source.surface);
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    // -1 stands for no material; the default of 0 would point at nothing in a model without any.
    primitive.material = m_model.materials.empty() ? -1 : source.material;
    primitive.indices =
        m_buffer.AddAccessor(surface.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                             TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    primitive.attributes["POSITION"] = m_buffer.AddVectors(surface.positions);
    primitive.attributes["NORMAL"] = m_buffer.AddVectors(surface.normals);
    if (std::ranges::any_of(surface.uvs, [](Vec2 uv) { return uv != Vec2(0); })) {
      primitive.attributes["TEXCOORD_0"] =
          m_buffer.AddAccessor(surface.uvs, TINYGLTF_TYPE_VEC2, kFloat, kPerVertex);
    }
    if (!source.colors.empty()) primitive.attributes["COLOR_0"] = AddColors(source.colors);
    if (!source.influences.empty()) AddInfluences(source.influences, primitive);
    for (const Model::Morph& morph : source.morphs) {
      // A target must have as many entries as the mesh has vertices, so an empty list of moves
      // becomes all zeros.
      const std::size_t count = surface.positions.size();
      auto& target = primitive.targets.emplace_back();
      target["POSITION"] = m_buffer.AddSparseVectors(Each(morph.positions, Mirrored), count);
      if (!morph.normals.empty())
        target["NORMAL"] = m_buffer.AddSparseVectors(Each(morph.normals, Mirrored), count);
    }
    return primitive;
  }

  int AddColors(const std::vector<Color>& colors) {
    const auto pack = [](Color color) {
      // Adding 0.5 makes the cut to an integer round: 0.25 gives 16383.75 + 0.5, stored as 16384.
      // Channels must lie between 0 and 1.
      return glm::u16vec4(glm::convertSRGBToLinear(color) * 65535.0f + 0.5f);
    };
    const int accessor = m_buffer.AddAccessor(Each(colors, pack), TINYGLTF_TYPE_VEC4, kShort, kPerVertex);
    m_file.accessors[accessor].normalized = true;
    return accessor;
  }

  void AddInfluences(const std::vector<Model::Influence>& influences, tinygltf::Primitive& primitive) {
    const auto joints = Each(influences, [](const Model::Influence& influence) {
      glm::u16vec4 used{0};
      // glTF wants joint 0 wherever the weight is 0.
      for (int i = 0; i < 4; ++i) used[i] = influence.weights[i] > 0 ? influence.joints[i] : 0;
      return used;
    });
    const auto weights = Each(influences, [](const Model::Influence& influence) {
      // Weights of 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0. Their sum must be above zero.
      return influence.weights / glm::dot(influence.weights, Vec4(1));
    });
    primitive.attributes["JOINTS_0"] = m_buffer.AddAccessor(joints, TINYGLTF_TYPE_VEC4, kShort, kPerVertex);
    primitive.attributes["WEIGHTS_0"] = m_buffer.AddAccessor(weights, TINYGLTF_TYPE_VEC4, kFloat, kPerVertex);
  }

  void AddSkin(const Model::Skin& source) {
    const auto atRest = [&](int joint) { return m_model.WorldMatrix(joint); };
    const auto inverse = [mirror = Transform{.scale = {-1, 1, 1}}.Matrix()](const Mat4& pose) {
      // A pose in the file is mirror * pose * mirror, and a mirror undoes itself, so this is that
      // pose's inverse. A joint at x = 2 goes to -2, and its inverse moves by +2.
      Mat4 result = mirror * glm::inverse(pose) * mirror;
      result[3][3] = 1;  // exactly, as the format demands
      return result;
    };
    // A given bind pose needs one matrix for each joint, in the same order.
    const std::vector<Mat4> pose = source.bindPose.empty() ? Each(source.joints, atRest) : source.bindPose;
    tinygltf::Skin& skin = m_file.skins.emplace_back();
    skin.joints = source.joints;
    skin.inverseBindMatrices = m_buffer.AddAccessor(Each(pose, inverse), TINYGLTF_TYPE_MAT4, kFloat);
  }

  void AddAnimation(const Model::Animation& source) {
    // Indexed by Curve::Channel, so the order must match that enum.
    constexpr const char* kPaths[] = {"rotation", "translation", "scale"};
    tinygltf::Animation& animation = m_file.animations.emplace_back();
    animation.name = source.name;
    for (const Model::Curve& curve : source.curves) {
      tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
      channel.sampler = animation.samplers.size();
      channel.target_node = curve.node;
      channel.target_path = kPaths[curve.channel];
      tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
      // Curves with exactly equal times share one accessor, even across animations.
      const auto [times, isNew] = m_timeAccessors.try_emplace(curve.times);
      if (isNew) times->second = m_buffer.AddTimes(curve.times);
      sampler.input = times->second;
      sampler.output = AddKeys(curve);
    }
  }

  int AddKeys(const Model::Curve& curve) {
    if (curve.channel == Model::Curve::Rotation) {
      return m_buffer.AddAccessor(Each(curve.values, MirroredRotation), TINYGLTF_TYPE_VEC4, kFloat);
    }
    const auto vector = [&](Vec3 value) {
      // A scale is the same on both sides of the mirror. Each value's w is dropped on the way in.
      return curve.channel == Model::Curve::Position ? Mirrored(value) : value;
    };
    return m_buffer.AddAccessor(Each(curve.values, vector), TINYGLTF_TYPE_VEC3, kFloat);
  }

  const Model& m_model;
  tinygltf::Model m_file;
  BufferWriter m_buffer{m_file};
  std::map<std::vector<float>, int> m_timeAccessors;
};

}  // namespace

std::string ToGlb(const Model& model) { return GlbWriter(model).Write(); }

}  // namespace velmo::bake
