/*
 * Packs arrays into a single glTF buffer and describes them with views and accessors. AddBytes
 * appends the bytes and makes a view, and an accessor then tells how to read it. Sparse vectors
 * take two views, one of places and one of values, or none when all of them are negligible.
 */
#include "bake/gltf/buffer_writer.h"

#include "bake/geometry/field.h"

namespace velmo::bake {
namespace {

void SetRange(tinygltf::Accessor& accessor, const std::vector<Vec3>& vectors) {
  Box range;
  // Entries that are not stored read as zero, so zero belongs in the range.
  if (vectors.size() < accessor.count) range.Include(Vec3(0));
  for (Vec3 vector : vectors) range.Include(vector);
  accessor.minValues = {range.min.x, range.min.y, range.min.z};
  accessor.maxValues = {range.max.x, range.max.y, range.max.z};
}

}  // namespace

int BufferWriter::AddVectors(const std::vector<Vec3>& vectors) {
  const int index =
      AddAccessor(vectors, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER);
  SetRange(m_file.accessors[index], vectors);
  return index;
}

int BufferWriter::AddTimes(const std::vector<float>& times) {
  const int index = AddAccessor(times, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_FLOAT);
  // Needs at least one time, in rising order, since the ends are taken as the extremes.
  m_file.accessors[index].minValues = {times.front()};
  m_file.accessors[index].maxValues = {times.back()};
  return index;
}

int BufferWriter::AddSparseVectors(const std::vector<Vec3>& vectors, std::size_t count) {
  constexpr float kNegligible = 1e-6f;
  std::vector<std::uint32_t> places;
  std::vector<Vec3> kept;
  for (std::size_t i = 0; i < vectors.size(); ++i) {
    if (glm::length(vectors[i]) < kNegligible) continue;
    places.push_back(i);
    kept.push_back(vectors[i]);
  }
  // The reference holds because only views are added after it; another accessor could move it.
  tinygltf::Accessor& accessor = NewAccessor(TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, count);
  SetRange(accessor, kept);
  // Without a view the accessor reads as zeros, so nothing more is needed when nothing was kept;
  // glTF does not allow a sparse count of 0.
  if (!kept.empty()) {
    accessor.sparse.isSparse = true;
    accessor.sparse.count = kept.size();
    accessor.sparse.indices = {.bufferView = AddView(places),
                               .componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT};
    accessor.sparse.values = {.bufferView = AddView(kept)};
  }
  return m_file.accessors.size() - 1;
}

int BufferWriter::AddBytes(std::span<const std::byte> bytes, int target) {
  m_file.buffers.resize(1);
  std::vector<unsigned char>& buffer = m_file.buffers[0].data;
  tinygltf::BufferView& view = m_file.bufferViews.emplace_back();
  view.buffer = 0;
  view.byteOffset = buffer.size();
  view.byteLength = bytes.size();
  view.target = target;
  const auto* const first = reinterpret_cast<const unsigned char*>(bytes.data());
  buffer.insert(buffer.end(), first, first + bytes.size());
  // Padding aligns the next view to four bytes: a buffer of 10 grows to 12, and byteLength does
  // not count the padding.
  buffer.resize((buffer.size() + 3) / 4 * 4);
  return m_file.bufferViews.size() - 1;
}

tinygltf::Accessor& BufferWriter::NewAccessor(int type, int componentType, std::size_t count) {
  tinygltf::Accessor& accessor = m_file.accessors.emplace_back();
  accessor.type = type;
  accessor.componentType = componentType;
  accessor.count = count;
  return accessor;
}

}  // namespace velmo::bake
