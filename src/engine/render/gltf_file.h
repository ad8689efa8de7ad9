#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace tinygltf {
class Model;
}

namespace velmo {

// A binary glTF file whose every number is read within bounds. The file's space is right-handed: `Mirrored`
// takes a value into ours. Those who look into the model include <tiny_gltf.h>.
class GltfFile {
 public:
  // Fails on a broken file, and on one that refers to other files.
  explicit GltfFile(std::string_view bytes);
  ~GltfFile();

  const tinygltf::Model& Model() const { return *m_model; }

  // An accessor's elements one after the other, whatever their type, stride or sparseness in the file. Fails
  // unless each has that many components.
  std::vector<float> ReadFloats(int accessor, int components) const;
  int ComponentsOf(int accessor) const;
  std::string_view BufferView(int index) const;
  // In our space.
  Transform NodePose(int node) const;

  static Vec3 Mirrored(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
  static Quat Mirrored(Quat rotation) { return {rotation.w, rotation.x, -rotation.y, -rotation.z}; }
  static Mat4 Mirrored(const Mat4& matrix);

 private:
  std::unique_ptr<tinygltf::Model> m_model;
};

}  // namespace velmo
