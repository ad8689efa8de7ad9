#pragma once

#include <tiny_gltf.h>

#include <span>

#include "engine/base/math.h"

namespace velmo::bake {

// Appends to a glTF file's one buffer. Each operation returns the index of the view or accessor it made.
class BufferWriter {
 public:
  explicit BufferWriter(tinygltf::Model& file) : m_file(file) {}

  template <class T>
  int AddView(const T& values, int target = 0) {
    return AddBytes(std::as_bytes(std::span(values)), target);
  }

  template <class T>
  int AddAccessor(const std::vector<T>& values, int type, int componentType, int target = 0) {
    tinygltf::Accessor& accessor = NewAccessor(type, componentType, values.size());
    accessor.bufferView = AddView(values, target);
    return m_file.accessors.size() - 1;
  }

  // These three also record the range, as positions and times must.
  int AddVectors(const std::vector<Vec3>& vectors);
  int AddTimes(const std::vector<float>& times);
  // `count` vectors, of which those that are zero or missing from the list are not stored.
  int AddSparseVectors(const std::vector<Vec3>& vectors, std::size_t count);

 private:
  int AddBytes(std::span<const std::byte> bytes, int target);
  tinygltf::Accessor& NewAccessor(int type, int componentType, std::size_t count);

  tinygltf::Model& m_file;
};

}  // namespace velmo::bake
