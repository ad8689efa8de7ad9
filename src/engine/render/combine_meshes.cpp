/*
 * Joins skinned meshes into one by appending their vertices, indices, sub-meshes, influences and
 * blend shapes, and renumbering whatever refers to them. Each bone that a piece uses is looked up
 * by name in the skeleton and gets a place in the shared bone list. The target is assigned only
 * once every piece has been read.
 */
#include "engine/render/combine_meshes.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace velmo {
namespace {

// Compares column by column, so bind poses that differ only by rounding can share a place: a shift
// of 0.00005 passes, one of 0.001 does not.
bool Alike(const Mat4& a, const Mat4& b) {
  constexpr float kTolerance = 1e-4f;
  for (int column = 0; column < 4; ++column) {
    if (glm::distance(a[column], b[column]) > kTolerance) return false;
  }
  return true;
}

class Combiner {
 public:
  explicit Combiner(const SceneObject& skeleton) : m_skeleton(skeleton) {}

  // Both starts are taken before anything is appended. If 100 vertices are there already, the
  // piece's index 5 becomes 105. A sub-mesh without a material gets a null one, which keeps the
  // two lists in step.
  void Add(const SkinnedMeshRenderer& piece) {
    const Mesh& part = *piece.mesh;
    const auto firstVertex = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(mesh.indices.size());
    mesh.vertices.insert(mesh.vertices.end(), part.vertices.begin(), part.vertices.end());
    for (const std::uint32_t index : part.indices) mesh.indices.push_back(firstVertex + index);
    for (std::size_t i = 0; const Mesh::SubMesh& subMesh : part.subMeshes) {
      mesh.subMeshes.push_back({firstIndex + subMesh.firstIndex, subMesh.indexCount});
      materials.push_back(i < piece.materials.size() ? piece.materials[i] : nullptr);
      ++i;
    }
    AddInfluences(piece);
    for (const Mesh::BlendShape& shape : part.blendShapes) AddBlendShape(shape, firstVertex);
  }

  Mesh mesh;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<Handle<SceneObject>> bones;

 private:
  // Only bones that carry a vertex take a place, and pieces share the places.
  void AddInfluences(const SkinnedMeshRenderer& piece) {
    const Mesh& part = *piece.mesh;
    // Maps the piece's bone numbers to combined ones, empty until a vertex needs the bone. There
    // is one entry even without bind poses, and at() throws for a bone number beyond the list.
    std::vector<std::optional<std::uint16_t>> places(std::max<std::size_t>(part.bindPoses.size(), 1));
    for (std::size_t vertex = 0; vertex < part.vertices.size(); ++vertex) {
      Mesh::Influence influence = part.influences.empty() ? Mesh::Influence() : part.influences[vertex];
      for (int i = 0; i < 4; ++i) {
        std::optional<std::uint16_t>& place = places.at(influence.bones[i]);
        if (!place && influence.weights[i] > 0) place = PlaceBone(piece, influence.bones[i]);
        // The fallback 0 is reached only where the weight is not positive, so it needs no bone of
        // its own.
        influence.bones[i] = place.value_or(0);
      }
      mesh.influences.push_back(influence);
    }
  }

  std::uint16_t PlaceBone(const SkinnedMeshRenderer& piece, std::size_t index) {
    if (index >= piece.bones.size() || index >= piece.mesh->bindPoses.size()) return Place({}, Mat4(1));
    Mat4 bindPose = piece.mesh->bindPoses[index];
    // Climbs from the piece's own bone to the first ancestor whose name the skeleton has. Each
    // step up multiplies in the local matrix of the bone left behind, so the bind pose then leads
    // into the parent's space and the vertices keep their offset from it. The warning comes on the
    // first step only.
    for (Handle<SceneObject> bone = piece.bones[index]; bone; bone = bone->Parent()) {
      if (const Handle<SceneObject> twin = m_skeleton.Find(bone->name)) return Place(twin, bindPose);
      if (bone == piece.bones[index]) {
        Log::Warning("{} has no bone \"{}\" for {}", m_skeleton.name, bone->name, piece.Object().name);
      }
      bindPose = bone->Local().Matrix() * bindPose;
    }
    return Place({}, Mat4(1));
  }

  // The same bone with another bind pose takes another place. Bones and bind poses grow together,
  // so one index serves both.
  std::uint16_t Place(Handle<SceneObject> bone, const Mat4& bindPose) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
      if (bones[i] == bone && Alike(mesh.bindPoses[i], bindPose)) return static_cast<std::uint16_t>(i);
    }
    if (bones.size() == Mesh::kMostBones) Fail("the pieces need more than {} bones", Mesh::kMostBones);
    bones.push_back(bone);
    mesh.bindPoses.push_back(bindPose);
    return static_cast<std::uint16_t>(bones.size() - 1);
  }

  // Shapes of one name become one.
  void AddBlendShape(const Mesh::BlendShape& shape, std::uint32_t firstVertex) {
    const std::optional<int> known = mesh.FindBlendShape(shape.name);
    Mesh::BlendShape& merged = known ? mesh.blendShapes[*known] : mesh.blendShapes.emplace_back(shape.name);
    for (const auto& offset : shape.offsets) {
      merged.offsets.push_back({firstVertex + offset.vertex, offset.position, offset.normal});
    }
  }

  const SceneObject& m_skeleton;
};

}  // namespace

void CombineSkinnedMeshes(std::span<const Handle<SkinnedMeshRenderer>> pieces, const SceneObject& skeleton,
                          SkinnedMeshRenderer& target) {
  Combiner combiner(skeleton);
  for (const Handle<SkinnedMeshRenderer>& piece : pieces) {
    if (piece->mesh) combiner.Add(*piece);
  }
  target.mesh = std::make_shared<Mesh>(std::move(combiner.mesh));
  target.materials = std::move(combiner.materials);
  target.bones = std::move(combiner.bones);
}

}  // namespace velmo
