/*
 * Turns one glTF mesh into a `Mesh` in our mirrored space. `ReadMesh` reads the skin first,
 * because the number of bind poses decides whether influences are read and bounds the joint
 * numbers. Each primitive then appends its vertices, blend shape offsets and triangles, and ends
 * up as one sub-mesh. `m_first` and `m_count` tell these steps which stretch of the shared vertex
 * array they work on, so `ReadVertices` has to come before the other readers.
 */
#include "engine/render/gltf_mesh.h"

#include <tiny_gltf.h>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>

#include "engine/base/error.h"

namespace velmo {
namespace {

using Attributes = std::map<std::string, int>;

class MeshReader {
 public:
  MeshReader(const GltfFile& file, Mesh& mesh) : m_file(file), m_mesh(mesh) {}

  // Must run before any primitive is read. A skin without matrices keeps the identity for each
  // joint. With them there must be 16 numbers a joint, so 20 joints need at least 320; surplus
  // ones are ignored.
  void ReadSkin(const tinygltf::Skin& skin) {
    if (skin.joints.size() > Mesh::kMostBones) Fail("a skin has more than {} joints", Mesh::kMostBones);
    m_mesh.bindPoses.assign(skin.joints.size(), Mat4(1));
    if (skin.inverseBindMatrices < 0) return;
    const std::vector<float> matrices = m_file.ReadFloats(skin.inverseBindMatrices, 16);
    if (matrices.size() < skin.joints.size() * 16) Fail("a skin has too few bind matrices");
    for (std::size_t i = 0; i < skin.joints.size(); ++i) {
      m_mesh.bindPoses[i] = GltfFile::Mirrored(glm::make_mat4(&matrices[i * 16]));
    }
  }

  // While the attributes equal those of the primitive before, `m_first` and `m_count` stay as they
  // are and only triangles are added. Just the direct predecessor is compared: in the order A, B,
  // A the vertices of A are stored twice.
  void ReadPrimitive(const tinygltf::Primitive& primitive, const tinygltf::Value& shapeNames) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) Fail("{} is not made of triangles", m_mesh.name);
    // Neighbouring primitives may be runs of triangles over the same vertices.
    if (!m_previous || m_previous->attributes != primitive.attributes) {
      ReadVertices(primitive.attributes);
      if (!m_mesh.bindPoses.empty()) ReadInfluences(primitive.attributes);
      for (std::size_t i = 0; i < primitive.targets.size(); ++i)
        ReadShape(i, primitive.targets[i], shapeNames);
    }
    ReadTriangles(primitive.indices);
    m_previous = &primitive;
  }

 private:
  // Calls `take(vertex, first component)` for each vertex, if there is such an attribute.
  template <class Take>
  void ForEach(const Attributes& attributes, const char* name, int components, Take take) const {
    const auto accessor = attributes.find(name);
    if (accessor == attributes.end()) return;
    const std::vector<float> values = m_file.ReadFloats(accessor->second, components);
    // The number of positions sets the length for every attribute of a primitive. Without this
    // check a shorter attribute would be read past its end.
    if (values.size() != m_count * components) Fail("{} of {} has another length", name, m_mesh.name);
    for (std::size_t i = 0; i < m_count; ++i) take(m_first + i, &values[i * components]);
  }

  static Vec3 Mirrored(const float* vector) { return GltfFile::Mirrored(glm::make_vec3(vector)); }

  void ReadVertices(const Attributes& attributes) {
    if (!attributes.contains("POSITION")) Fail("{} has no positions", m_mesh.name);
    std::vector<Mesh::Vertex>& vertices = m_mesh.vertices;
    // New vertices go behind those of earlier primitives: if 100 are there and 24 come, `m_first`
    // is 100, `m_count` is 24 and the new ones are numbers 100 to 123.
    m_first = vertices.size();
    m_count = m_file.ReadFloats(attributes.at("POSITION"), 3).size() / 3;
    vertices.resize(m_first + m_count);
    ForEach(attributes, "POSITION", 3, [&](auto i, auto* value) { vertices[i].position = Mirrored(value); });
    ForEach(attributes, "NORMAL", 3, [&](auto i, auto* value) { vertices[i].normal = Mirrored(value); });
    ForEach(attributes, "TEXCOORD_0", 2,
            [&](auto i, auto* value) { vertices[i].uv = glm::make_vec2(value); });
    // `ReadFloats` fails on a wrong number of components, and colours come with three or four, so
    // the number is asked for first. Three-component colours become opaque.
    const bool hasAlpha =
        attributes.contains("COLOR_0") && m_file.ComponentsOf(attributes.at("COLOR_0")) == 4;
    ForEach(attributes, "COLOR_0", hasAlpha ? 4 : 3, [&](auto i, auto* value) {
      vertices[i].color = ToPixel(LinearToSrgb({glm::make_vec3(value), hasAlpha ? value[3] : 1}));
    });
  }

  void ReadInfluences(const Attributes& attributes) {
    std::vector<Mesh::Influence>& influences = m_mesh.influences;
    // Influences run parallel to the vertices, so the array grows even when this primitive has no
    // joints or weights; its entries then keep their defaults.
    influences.resize(m_first + m_count);
    ForEach(attributes, "JOINTS_0", 4, [&](auto vertex, auto* joints) {
      for (int i = 0; i < 4; ++i)
        influences[vertex].bones[i] = IndexBelow(m_mesh.bindPoses.size(), joints[i]);
    });
    ForEach(attributes, "WEIGHTS_0", 4, [&](auto vertex, auto* weights) {
      const float sum = std::accumulate(weights, weights + 4, 0.0f);
      // Scales the weights to a sum of 1: four weights of 0.5 add up to 2 and become 0.25 each. A
      // sum of zero would divide by zero, so those weights stay at their default.
      if (sum > 0) influences[vertex].weights = glm::make_vec4(weights) / sum;
    });
  }

  void ReadShape(std::size_t index, const Attributes& target, const tinygltf::Value& names) {
    // Primitives share their shapes by index. The first primitive to reach an index adds and names
    // the shape; later ones only append offsets to it. Without a name in the file, the third shape
    // is called "2".
    if (index == m_mesh.blendShapes.size()) {
      const bool named = index < names.ArrayLen() && names.Get(index).IsString();
      m_mesh.blendShapes.push_back({named ? names.Get(index).Get<std::string>() : std::to_string(index)});
    }
    std::vector<Mesh::BlendShape::Offset> offsets(m_count);
    ForEach(target, "POSITION", 3,
            [&](auto i, auto* value) { offsets[i - m_first].position = Mirrored(value); });
    ForEach(target, "NORMAL", 3, [&](auto i, auto* value) { offsets[i - m_first].normal = Mirrored(value); });
    // Offsets are gathered for every vertex of the primitive, but only those that move a position
    // or a normal are kept. Each therefore carries its number in the whole mesh, not in the
    // primitive.
    for (std::uint32_t vertex = m_first; Mesh::BlendShape::Offset & offset : offsets) {
      offset.vertex = vertex++;
      if (offset.position != Vec3(0) || offset.normal != Vec3(0)) {
        m_mesh.blendShapes[index].offsets.push_back(offset);
      }
    }
  }

  void ReadTriangles(int accessor) {
    // A primitive without indices uses its vertices in order, so the corners start as 0, 1, 2 and
    // so on. They are floats to match what `ReadFloats` returns.
    std::vector<float> corners(m_count);
    std::iota(corners.begin(), corners.end(), 0.0f);
    if (accessor >= 0) corners = m_file.ReadFloats(accessor, 1);
    const auto firstIndex = static_cast<std::uint32_t>(m_mesh.indices.size());
    // Adding to `i` rather than subtracting from the size keeps an empty list from wrapping
    // around. One or two corners left over at the end are dropped.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
      // The mirror image of a triangle is wound the other way round.
      for (const int corner : {0, 2, 1}) {
        // File indices count from the primitive's own first vertex. With `m_first` at 100, corners
        // 0, 1, 2 are stored as 100, 102, 101.
        m_mesh.indices.push_back(m_first + IndexBelow(m_count, corners[i + corner]));
      }
    }
    m_mesh.subMeshes.push_back({firstIndex, static_cast<std::uint32_t>(m_mesh.indices.size()) - firstIndex});
  }

  // The check comes before the conversion, as converting a float that is out of range to an
  // integer is undefined.
  std::uint32_t IndexBelow(std::size_t count, float index) const {
    if (index < 0 || index >= count) Fail("{} refers to number {} of {}", m_mesh.name, index, count);
    return static_cast<std::uint32_t>(index);
  }

  const GltfFile& m_file;
  Mesh& m_mesh;
  // Points into the model's own list of primitives, which has to stay unchanged while the reader
  // is in use.
  const tinygltf::Primitive* m_previous = nullptr;
  std::size_t m_first = 0;  // the vertices of the primitive being read
  std::size_t m_count = 0;
};

}  // namespace

// Converts red, green and blue; alpha passes through unchanged.
Color LinearToSrgb(Vec4 linear) { return glm::convertLinearToSRGB(linear); }

std::shared_ptr<Mesh> ReadMesh(const GltfFile& file, int index, int skin) {
  const tinygltf::Mesh& source = file.Model().meshes.at(index);
  // Without names this is an empty value, whose array length is 0, so the shapes are named by
  // their numbers.
  const tinygltf::Value shapeNames =
      source.extras.Has("targetNames") ? source.extras.Get("targetNames") : tinygltf::Value();
  auto mesh = std::make_shared<Mesh>();
  mesh->name = source.name;
  MeshReader reader(file, *mesh);
  if (skin >= 0) reader.ReadSkin(file.Model().skins.at(skin));
  for (const tinygltf::Primitive& primitive : source.primitives) reader.ReadPrimitive(primitive, shapeNames);
  return mesh;
}

}  // namespace velmo
