/*
 * Combines skinned pieces that have skeletons of their own into one renderer on a shared skeleton,
 * then moves that skeleton's bones and measures how far vertices follow. `Piece` builds the
 * sources and `Shift` does the measuring. Bones are matched by name, so the order in which a piece
 * lists them must not matter.
 */
#include "engine/render/combine_meshes.h"

#include "support/engine_test.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CombineMeshesTest : public EngineTest {
 protected:
  CombineMeshesTest() : EngineTest(Store::Own) {}

  // A quad on a skeleton of its own, with its first two corners on the first bone and the rest on the second.
  Handle<SkinnedMeshRenderer> Piece(const std::string& first, const std::string& second) {
    SceneObject& root = Build(R"({"children": [{"name": "Hips", "position": [0, 1, 0], "children": [
        {"name": "Tail", "position": [0, 0, -1]}, {"name": "Arm", "position": [1, 0, 0]}]}]})");
    auto& piece = root.Add<SkinnedMeshRenderer>();
    const std::shared_ptr<Mesh> mesh = Mesh::Quad();
    piece.mesh = mesh;
    piece.bones = {root.Require(first), root.Require(second)};
    // Bone matrix times bind pose is the identity at rest, so a vertex leaves its place only when
    // its bone moves.
    for (const auto& bone : piece.bones) mesh->bindPoses.push_back(glm::inverse(bone->WorldMatrix()));
    mesh->influences = {{}, {}, {.bones = {1, 0, 0, 0}}, {.bones = {1, 0, 0, 0}}};
    return piece;
  }

  // How far skinning has carried a vertex from its place in the mesh.
  Vec3 Shift(std::size_t vertex) const {
    return target.WorldVertex(vertex).position - target.mesh->vertices[vertex].position;
  }

  SceneObject& skeleton = Build(R"({"children": [{"name": "Hips", "position": [0, 1, 0], "children": [
      {"name": "Arm", "position": [1, 0, 0]}]}]})");
  SkinnedMeshRenderer& target = skeleton.Add<SkinnedMeshRenderer>();
};

TEST_F(CombineMeshesTest, PiecesKeepTheirSubMeshesAndShareBonesByName) {
  const Handle<SkinnedMeshRenderer> pieces[] = {Piece("Hips", "Arm"), Piece("Arm", "Hips")};
  CombineSkinnedMeshes(pieces, skeleton, target);
  skeleton.Require("Arm").SetLocalPosition({3, 0, 0});

  EXPECT_EQ(target.bones.size(), 2u);
  ASSERT_EQ(target.mesh->subMeshes.size(), 2u);
  // The first piece has four vertices, so the second one's index 0 becomes 4.
  EXPECT_EQ(target.mesh->indices.at(target.mesh->subMeshes[1].firstIndex), 4u);
  // Vertices 2 and 4 hang on the arm, which went from x 1 to x 3; vertices 0 and 6 hang on the
  // hips, which stayed.
  EXPECT_THAT((std::array{Shift(0), Shift(2), Shift(4), Shift(6)}),
              ElementsAre(Vec3(0), Vec3(2, 0, 0), Vec3(2, 0, 0), Vec3(0)));
}

TEST_F(CombineMeshesTest, AMissingBoneShiftsNoOtherAndItsVerticesFollowItsParent) {
  const Handle<SkinnedMeshRenderer> pieces[] = {Piece("Tail", "Arm")};
  CombineSkinnedMeshes(pieces, skeleton, target);
  skeleton.Require("Hips").SetLocalPosition({0, 2, 0});
  skeleton.Require("Arm").SetLocalPosition({3, 0, 0});

  // The skeleton has no tail, so vertex 0 goes with the hips, from height 1 to 2. Vertex 2 rises
  // with them too and gets the arm's own 2 to the right.
  EXPECT_EQ(Shift(0), kUp);
  EXPECT_EQ(Shift(2), Vec3(2, 1, 0));
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Tail")));
}

}  // namespace
}  // namespace velmo
