/*
 * Builds a small binary glTF model in memory, writes it as a resource and loads it as a template.
 * The intact model is instantiated and checked for its mirrored geometry, skin, morph target and
 * colour. The other tests spoil one thing at a time and expect an empty result with one error that
 * names the file. `Glb` makes both kinds, by replacing a piece of the scene's text before it packs
 * the chunks.
 */
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/template.h"
#include "support/drawing_test.h"

namespace velmo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// A red triangle on a joint that stands 2 to the file's right, with a sparse morph target that lifts a
// corner.
constexpr std::string_view kScene = R"({
  "asset": {"version": "2.0"},
  "scenes": [{"nodes": [0]}],
  "nodes": [{"children": [1, 2]}, {"name": "Joint", "translation": [2, 0, 0]}, {"name": "Skin", "mesh": 0, "skin": 0}],
  "skins": [{"joints": [1]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 0, 1]}}],
  "meshes": [{"extras": {"targetNames": ["Lift"]}, "primitives": [
    {"attributes": {"POSITION": 0}, "indices": 1, "material": 0, "targets": [{"POSITION": 2}]}]}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
    {"bufferView": 1, "componentType": 5121, "type": "SCALAR", "count": 3},
    {"componentType": 5126, "type": "VEC3", "count": 3, "sparse": {"count": 1,
      "indices": {"bufferView": 1, "byteOffset": 1, "componentType": 5121},
      "values": {"bufferView": 0, "byteOffset": 24}}}],
  "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 4}],
  "buffers": [{"byteLength": 40}]
})";

// Four bytes in the machine's own order, which must be little-endian to suit the format.
std::string Word(std::size_t value) {
  const auto word = static_cast<std::uint32_t>(value);
  return {reinterpret_cast<const char*>(&word), sizeof word};
}

// The scene above, with one piece of its text replaced.
std::string Glb(std::string_view piece = "", std::string_view replacement = "") {
  // With no arguments the empty piece is found at 0 and replaced by nothing, so the scene stays
  // whole. A piece that is not in the text makes `replace` throw, and of several matches the first
  // is changed.
  std::string json(kScene);
  json.replace(json.find(piece), piece.size(), replacement);
  // Chunks must be a multiple of four bytes long, and JSON is filled up with spaces: 41 becomes
  // 44.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  // Nine floats make 36 bytes and the word adds the index bytes 0, 1, 2 and a zero, which gives
  // the 40 bytes that the scene declares. The sparse target reads from the same data: index 1 at
  // offset 1, and the corner (0, 1, 0) at offset 24 as its lift.
  const std::string data =
      std::string(reinterpret_cast<const char*>(corners), sizeof corners) + Word(0x020100);
  const std::string chunks = Word(json.size()) + "JSON" + json + Word(data.size()) + Word(0x4E4942) + data;
  // The total length counts the 12 bytes of this header too.
  return "glTF" + Word(2) + Word(chunks.size() + 12) + chunks;
}

using ModelTest = DrawingTest;

TEST_F(ModelTest, LoadsMirroredWithItsSkinShapesAndColour) {
  WriteResource("Models/Figure.glb", Glb());
  const SceneObject& figure = Resources().Require<Template>("Models/Figure")->Instantiate();
  const Handle<SkinnedMeshRenderer> skin = figure.GetBelow<SkinnedMeshRenderer>();
  const Mesh& mesh = *skin->mesh;

  EXPECT_EQ(figure.name, "Figure(Clone)");
  EXPECT_THAT(skin->bones, ElementsAre(figure.Find("Joint")));
  // Corner 1 is at x 1 on a joint at x 2, which makes 3, and mirroring makes it -3.
  EXPECT_EQ(skin->WorldVertex(1).position, Vec3(-3, 0, 0));
  const auto corner = [&](int index) { return mesh.vertices[mesh.indices[index]].position; };
  // Mirroring x alone would turn this product to point backward, so the loader has to reverse the
  // order of the corners as well.
  EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), kForward);
  ASSERT_EQ(mesh.FindBlendShape("Lift"), 0);
  // Two of the three corners do not move and take no entry.
  ASSERT_EQ(mesh.blendShapes[0].offsets.size(), 1u);
  EXPECT_EQ(mesh.blendShapes[0].offsets[0].vertex, 1u);
  EXPECT_EQ(mesh.blendShapes[0].offsets[0].position, kUp);
  // The file gives linear light, where 0.214 is 0.5 in sRGB.
  EXPECT_THAT(skin->materials[0]->properties.Vector("_Color"), IsNear({0.5f, 0, 0, 1}));
}

TEST_F(ModelTest, ABrokenModelIsNamedAndLoadsAsNothing) {
  // It has exactly the 40 bytes that the buffer asks for, so a loader that followed the path in
  // the last case would succeed; the case passes only if the path is refused.
  WriteResource("Secret.bin", std::string(40, '\0'));
  // Each case breaks one rule. A count of 4 needs 48 bytes of a 36-byte view, a count of 2 leaves
  // index 2 without a vertex, and 4000000000 times 12 bytes does not fit in 32 bits. Offset 28
  // plus 12 ends at 40, past the view, and a node that is its own child would never end.
  const std::string broken[] = {
      "",
      Glb().substr(0, Glb().size() - 8),
      Glb(R"("VEC3", "count": 3})", R"("VEC3", "count": 4})"),
      Glb(R"("VEC3", "count": 3})", R"("VEC3", "count": 2})"),
      Glb(R"("VEC3", "count": 3})", R"("VEC3", "count": 4000000000})"),
      Glb(R"("byteLength": 36)", R"("byteLength": 360)"),
      Glb(R"("byteOffset": 24)", R"("byteOffset": 28)"),
      Glb(R"("children": [1, 2])", R"("children": [1, 0])"),
      Glb(R"("joints": [1])", R"("joints": [7])"),
      Glb(R"("material": 0)", R"("material": 1)"),
      Glb(R"("skin": 0)", R"("skin": 3)"),
      Glb(R"({"POSITION": 0})", R"({"POSITION": 9})"),
      Glb(R"({"POSITION": 2})", R"({"POSITION": 9})"),
      Glb(R"({"bufferView": 0, "componentType")", R"({"bufferView": 99999999, "componentType")"),
      Glb(R"("indices": 1)", R"("indices": 2)"),
      Glb(R"({"byteLength": 40})",
          fmt::format(R"({{"byteLength": 40, "uri": "{}"}})", folder / "resources/Secret.bin")),
  };
  for (int i = 0; const std::string& bytes : broken) {
    WriteResource("Broken.glb", bytes);
    EXPECT_FALSE(Resources().Load<Template>("Broken")) << i;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken.glb"))) << i++;
    // All cases use one path, so the result must be let go before the next bytes are written
    // there.
    Resources().Release<Template>("Broken");
  }
}

TEST_F(ModelTest, ABrokenPictureMaterialOrShaderIsNamedAndLoadsAsNothing) {
  const std::string png = Image({4, 4}, {1, 2, 3, 4}).ToPng();
  WriteResource("Whole.png", png);
  WriteResource("Cut.png", png.substr(0, png.size() / 2));
  // The property is unknown to the shader, and the error has to name it as well as the file.
  WriteResource("Misspelt.json", R"({"shader": "Unlit", "properties": {"_Colour": "#FFFFFF"}})");
  // The shader includes itself, which must end in an error and not in endless reading.
  WriteResource("Shaders/Circle.glsl", "#include \"Circle\"");

  EXPECT_EQ(Resources().Require<Texture>("Whole")->Pixels().At(3, 3), Pixel(1, 2, 3, 4));
  EXPECT_FALSE(Resources().Load<Texture>("Cut"));
  EXPECT_FALSE(Resources().Load<Material>("Misspelt"));
  EXPECT_FALSE(Shader::Find("Circle"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("Cut.png"), AllOf(HasSubstr("Misspelt.json"), HasSubstr("_Colour")),
                          HasSubstr("Circle.glsl")));
}

}  // namespace
}  // namespace velmo
