/*
 * Reads a binary glTF model from memory and hands out its accessors as floats and its node poses
 * mirrored along x. ReadFloats checks the accessor's shape and length, BufferView checks the view
 * against its buffer, and Unpack checks the elements against the view before it converts them.
 * ApplySparse then writes the replaced elements over the result. Broken data ends in Fail, and an
 * index outside the model's lists in the exception that at() throws.
 */
#include "engine/render/gltf_file.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/error.h"

namespace velmo {
namespace {

constexpr std::size_t kMostElements = 1 << 24;  // whole numbers up to here are exact as floats

// Where a run of elements lies, and what their components are.
struct Layout {
  std::size_t offset;
  std::size_t stride;  // 0 when they are packed
  int componentType;
  bool normalized;
};

// The caller sizes `values`; the element count is worked out from that.
template <class T>
void Unpack(std::string_view bytes, const Layout& layout, int components, std::vector<float>& values) {
  const std::size_t size = sizeof(T) * components;
  const std::size_t stride = layout.stride ? layout.stride : size;
  const std::size_t count = values.size() / components;
  // The last element needs only its own size, not a whole stride: 3 elements of 12 bytes at stride
  // 16 take 2 * 16 + 12 = 44 bytes. The offset is compared first so that the subtraction cannot
  // wrap, and a count of 0 is let through because count - 1 would wrap.
  if (count && (layout.offset > bytes.size() || (count - 1) * stride + size > bytes.size() - layout.offset)) {
    Fail("an accessor reaches past its buffer");
  }
  // Normalized whole numbers are divided by their type's largest value: an unsigned byte of 51
  // becomes 51 / 255 = 0.2. Floats are left as they are.
  const float scale = layout.normalized && std::is_integral_v<T> ? 1.0f / std::numeric_limits<T>::max() : 1;
  for (std::size_t element = 0; element < count; ++element) {
    for (int i = 0; i < components; ++i) {
      T value;
      // Copied rather than read through a pointer, as the bytes need not be aligned for T.
      std::memcpy(&value, bytes.data() + layout.offset + element * stride + i * sizeof(T), sizeof(T));
      if (!std::isfinite(static_cast<float>(value))) Fail("an accessor holds what is not a number");
      values[element * components + i] = static_cast<float>(value) * scale;
    }
  }
}

std::vector<float> Unpack(std::string_view bytes, const Layout& layout, std::size_t count, int components) {
  std::vector<float> values(count * components);
  switch (layout.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      Unpack<std::int8_t>(bytes, layout, components, values);
      break;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      Unpack<std::uint8_t>(bytes, layout, components, values);
      break;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      Unpack<std::int16_t>(bytes, layout, components, values);
      break;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      Unpack<std::uint16_t>(bytes, layout, components, values);
      break;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      Unpack<std::uint32_t>(bytes, layout, components, values);
      break;
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      Unpack<float>(bytes, layout, components, values);
      break;
    default:
      Fail("unknown component type {}", layout.componentType);
  }
  return values;
}

void ApplySparse(const GltfFile& file, const tinygltf::Accessor& accessor, int components,
                 std::vector<float>& values) {
  const auto& sparse = accessor.sparse;
  const auto count = static_cast<std::size_t>(sparse.count);
  // A negative count has become a huge one in the cast, so it fails here too.
  if (count > accessor.count) Fail("a sparse accessor is longer than the whole");
  const Layout placeLayout{static_cast<std::size_t>(sparse.indices.byteOffset), 0,
                           sparse.indices.componentType};
  const Layout patchLayout{static_cast<std::size_t>(sparse.values.byteOffset), 0, accessor.componentType,
                           accessor.normalized};
  // Positions pass through float as well. ReadFloats allows no more than kMostElements, so each
  // valid position is exact, and a larger one that gets rounded still fails the check below.
  const std::vector<float> places = Unpack(file.BufferView(sparse.indices.bufferView), placeLayout, count, 1);
  const auto patches = Unpack(file.BufferView(sparse.values.bufferView), patchLayout, count, components);
  for (std::size_t i = 0; i < count; ++i) {
    if (places[i] < 0 || places[i] >= accessor.count) Fail("a sparse accessor points past its end");
    // Position 5 with 3 components overwrites values 15 to 17.
    std::copy_n(&patches[i * components], components,
                &values[static_cast<std::size_t>(places[i]) * components]);
  }
}

// Takes the lengths of the first three columns as the scale and what is left of them as the
// rotation: a column (0, 2, 0) gives scale 2 and axis (0, 1, 0). The matrix must be made of
// translation, rotation and positive scale, as a length carries no sign.
Transform Decompose(const Mat4& matrix) {
  const Vec3 scale{glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
  const glm::mat3 axes{matrix[0] / scale.x, matrix[1] / scale.y, matrix[2] / scale.z};
  return {matrix[3], glm::quat_cast(axes), scale};
}

}  // namespace

GltfFile::GltfFile(std::string_view bytes) : m_model(std::make_unique<tinygltf::Model>()) {
  tinygltf::TinyGLTF loader;
  // Pictures are decoded by those who need them, and no other file is ever opened.
  loader.SetImageLoader([](auto...) { return true; }, nullptr);
  loader.SetFsCallbacks({});
  std::string error;
  std::string warning;
  if (!loader.LoadBinaryFromMemory(m_model.get(), &error, &warning,
                                   reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
    // Only the first line of the error is kept; without a line break, find answers npos and substr
    // takes it all.
    Fail("not a glTF model: {}", error.substr(0, error.find('\n')));
  }
}

// Defined here because deleting the model needs its complete type, which tiny_gltf.h brings.
GltfFile::~GltfFile() = default;

// The result points into the model's own buffer, so it must not outlive this GltfFile.
std::string_view GltfFile::BufferView(int index) const {
  const tinygltf::BufferView& view = m_model->bufferViews.at(index);
  const std::vector<unsigned char>& buffer = m_model->buffers.at(view.buffer).data;
  // Written with a subtraction, since offset plus length from the file could overflow.
  if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
    Fail("buffer view {} reaches past its buffer", index);
  }
  return {reinterpret_cast<const char*>(buffer.data()) + view.byteOffset, view.byteLength};
}

int GltfFile::ComponentsOf(int accessor) const {
  return tinygltf::GetNumComponentsInType(m_model->accessors.at(accessor).type);
}

std::vector<float> GltfFile::ReadFloats(int index, int components) const {
  const tinygltf::Accessor& accessor = m_model->accessors.at(index);
  if (ComponentsOf(index) != components) Fail("accessor {} does not have {} components", index, components);
  if (accessor.count > kMostElements) Fail("accessor {} is too long", index);

  std::vector<float> values;
  if (accessor.bufferView < 0) {
    // In glTF an accessor without a buffer view is all zeros, often as the base for sparse values.
    values.resize(accessor.count * components);
  } else {
    const Layout layout{accessor.byteOffset, m_model->bufferViews.at(accessor.bufferView).byteStride,
                        accessor.componentType, accessor.normalized};
    values = Unpack(BufferView(accessor.bufferView), layout, accessor.count, components);
  }
  if (accessor.sparse.isSparse) ApplySparse(*this, accessor, components, values);
  return values;
}

Transform GltfFile::NodePose(int index) const {
  const tinygltf::Node& node = m_model->nodes.at(index);
  // A matrix takes the place of the separate parts, which are then not read. Parts the node lacks
  // keep Transform's defaults.
  if (node.matrix.size() == 16) return Decompose(Mirrored(Mat4(glm::make_mat4(node.matrix.data()))));
  Transform pose;
  if (node.translation.size() == 3) pose.position = Mirrored(Vec3(glm::make_vec3(node.translation.data())));
  // Not mirrored: a scale lies on the diagonal, where the two sign changes of Mirrored cancel out.
  if (node.scale.size() == 3) pose.scale = glm::make_vec3(node.scale.data());
  if (const std::vector<double>& q = node.rotation; q.size() == 4) {
    // glTF stores x, y, z, w, while the constructor takes w first.
    pose.rotation = Mirrored(glm::normalize(Quat(q[3], q[0], q[1], q[2])));
  }
  return pose;
}

// Mirroring on both sides flips the signs of the first row and the first column, except where they
// cross. A translation (1, 2, 3) becomes (-1, 2, 3), and a rotation stays a rotation, which a
// single mirror would turn into a reflection.
Mat4 GltfFile::Mirrored(const Mat4& matrix) {
  Mat4 mirror{1};
  mirror[0][0] = -1;
  return mirror * matrix * mirror;
}

}  // namespace velmo
