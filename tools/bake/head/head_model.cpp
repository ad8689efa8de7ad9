/*
 * Builds the shared head as one model, starting from the rig's bones and adding a skinned node for
 * each mesh of the face. Each mesh is made of pieces, which are functions from a pose to a surface
 * on the coach's right half. AddHalf calls such a function once at rest and once per blend shape,
 * stores the differences as morphs, and mirrors the result for the other side. Which pose lands at
 * which blend shape index is decided by the expression tables in ShapesOf, except for the irises,
 * which take their looks in the order of the file.
 */
#include "bake/head/head_model.h"

#include "bake/head/face_features.h"
#include "bake/head/face_rig.h"
#include "bake/head/face_skin.h"
#include "bake/job.h"
#include "character/face/expression_layout.h"
#include "engine/scene/fields.h"

namespace velmo::bake {
namespace {

constexpr Vec2 kPlainSkin{0.98f, 0.98f};  // a corner of the face's texture that nothing is drawn on

// Poses as the description lists them. Those for eyes, brows and mouth are found by name, so their
// order is free; the looks are used as they stand, so theirs sets the blend shape indices.
struct Expressions {
  std::vector<FacePose> eyes;
  std::vector<FacePose> brows;
  std::vector<FacePose> mouth;
  std::vector<FacePose> looks;

  void Describe(FieldList& fields) {
    fields.Add("eyes", eyes);
    fields.Add("brows", brows);
    fields.Add("mouth", mouth);
    fields.Add("looks", looks);
  }
};

// Gives back a copy, which callers go on to shift or rename without touching the list.
FacePose PoseNamed(const std::vector<FacePose>& poses, std::string_view name) {
  const auto pose = std::ranges::find(poses, name, &FacePose::name);
  if (pose == poses.end()) Fail("the head has no expression \"{}\"", name);
  return *pose;
}

// Each mood of the brows comes twice: "_cl" is for shut eyes, and sits a little lower.
FacePose BrowPose(const std::vector<FacePose>& moods, std::string_view name) {
  // Only the last suffix is cut, and a name without an underscore stays whole. "calm_cl" takes the
  // pose "calm" and lowers its brow by 1.6.
  FacePose pose = PoseNamed(moods, name.substr(0, name.rfind('_')));
  if (name.ends_with("_cl")) pose.brow -= 1.6f;
  return pose;
}

// A part's blend shapes by index. One that several values share is that of the first.
std::vector<FacePose> ShapesOf(FacePart part, const Expressions& expressions) {
  std::vector<FacePose> shapes;
  const auto place = [&](const ExpressionValue& value, std::string_view group, FacePose pose) {
    const int index = value.shapes[static_cast<int>(part)];
    // Indices may come in any order and leave gaps. A first index of 5 makes six entries, and
    // those that no value claims stay "unused" with the default pose, which is also the pose of
    // rest. A negative index means that the value has no shape for this part, and is passed over
    // here and below.
    if (index >= std::ssize(shapes)) shapes.resize(index + 1, {.name = "unused"});
    pose.name = fmt::format("{}.{}", group, value.name);
    if (index >= 0 && shapes[index].name == "unused") shapes[index] = pose;
  };
  // The order of these loops settles who wins a shared index: eyes before brows before mouth.
  for (const ExpressionValue& value : EyeExpressions())
    place(value, "eye", PoseNamed(expressions.eyes, value.name));
  for (const ExpressionValue& value : EyebrowExpressions())
    place(value, "brow", BrowPose(expressions.brows, value.name));
  for (const ExpressionValue& value : MouthExpressions())
    place(value, "mouth", PoseNamed(expressions.mouth, value.name));
  return shapes;
}

// The look of a vertex of the right half at rest; it may set the uv, which is that of the sheet before.
using Paint = std::function<Color(Vec3 position, Vec2& uv)>;

// For any pose, `shape` has to return the same vertices in the same order, since morphs are found
// by subtracting them one by one.
struct Piece {
  std::function<Surface(const FacePose&)> shape;
  Paint paint;
  Tissue tissue = Tissue::Skin;
};

struct HeadMesh {
  std::string name;
  std::string material;
  std::vector<FacePose> shapes;
  std::vector<Piece> pieces;
  std::vector<int> sides = {-1, 1};
};

Paint Textured(const Canvas& canvas) {
  return [&canvas](Vec3 position, Vec2& uv) {
    uv = canvas.Uv(position);
    return kWhite;
  };
}

// Colours are parsed once here, not for every vertex. The clamp keeps each channel within 0 and 1
// should the spline run past its keys.
Paint TopToBottom(std::vector<std::string_view> colors) {
  std::vector<Color> keys;
  for (std::string_view color : colors) keys.push_back(ParseColor(color));
  return [keys](Vec3, Vec2& uv) { return glm::clamp(Spline(keys, uv.y), 0.0f, 1.0f); };
}

// Seen from the front, the side of the head would be squeezed into a sliver of the texture. Behind
// z = 40 each millimetre of depth therefore adds 0.6 to x: a point at x = 60, z = -10 is looked up
// at x = 90.
Color PaintSkin(Vec3 position, Vec2& uv) {
  uv = kFaceCanvas.Uv({position.x + 0.6f * std::max(40 - position.z, 0.0f), position.y});
  return kWhite;
}

Color PaintInsideOfMouth(Vec3, Vec2& uv) {
  uv = kPlainSkin;
  return ParseColor("#8A3442");
}

Color PaintTeeth(Vec3 position, Vec2&) {
  return glm::mix(ParseColor("#FAF6F2"), ParseColor("#C9A9A8"), Ramp(9, 25, position.x));
}

class HeadBuilder {
 public:
  explicit HeadBuilder(const Workbench& bench)
      : m_head(bench),
        m_skin(m_head),
        m_rig(bench),
        m_expressions(ParseFields<Expressions>(bench.Read("content/figures/head/expressions.json"))),
        m_model(m_rig.Bones()) {}

  Model Build() {
    AddSkin();
    AddEyes();
    AddMouth();
    return std::move(m_model);
  }

 private:
  std::vector<FacePose> Shapes(FacePart part) const { return ShapesOf(part, m_expressions); }

  // The piece keeps a pointer to this builder, so it has to be used up while the builder lives, as
  // Add does.
  Piece Feature(Surface (*shape)(const HeadShape&, const FacePose&), Paint paint,
                Tissue tissue = Tissue::Skin) const {
    return {[this, shape](const FacePose& pose) { return shape(m_head, pose); }, std::move(paint), tissue};
  }

  Piece Ear() const {
    const auto paint = [field = InMetres(m_head.ear)](Vec3 position, Vec2& uv) {
      uv = kPlainSkin;
      const Vec3 point = position * kMillimetre;
      // Looks 7 mm out along the normal and asks how far the ear is from there. In the open that
      // is about 7 mm and gives 1; in a fold another wall is nearer, so 3.5 mm gives 0.5 and the
      // darker colour.
      const float openness = field(point + NormalAt(field, point) * 0.007f) / 0.007f;
      return glm::mix(ParseColor("#E6B0A8"), ParseColor("#FFF6F4"), Ramp(0.55f, 1, openness));
    };
    // Meshed once, outside the function, and the same for each pose, so the ear's morphs are all
    // zero.
    return {[ear = MeshLumps(m_head.ear, 1.5f, 200)](const FacePose&) { return ear; }, paint, Tissue::Ear};
  }

  void AddSkin() {
    Add({"cf_O_face",
         "cf_m_face_00",
         Shapes(FacePart::Face),
         {{[this](const FacePose& pose) { return m_skin.Outside(pose); }, PaintSkin},
          {[this](const FacePose& pose) { return m_skin.InsideOfMouth(pose); }, PaintInsideOfMouth},
          Ear()}});
    Add({"cf_O_noseline",
         "FaceGlaze",
         Shapes(FacePart::NoseLine),
         {Feature(Nostril, TopToBottom({"#5A201820", "#5A201880", "#5A201800"}))}});
    Add({"cf_O_mayuge", "cw_t_mayuge_000", Shapes(FacePart::Brows), {Feature(Brow, Textured(kBrowCanvas))}});
  }

  void AddEyes() {
    const std::vector<FacePose> shapes = Shapes(FacePart::Eyes);
    Add({"cf_O_eyeline", "cw_t_eyeline_up_000", shapes, {Feature(UpperLashes, Textured(kLidCanvas))}});
    Add({"cf_O_eyeline_low", "cw_t_eyeline_down_000", shapes, {Feature(LowerLashes, Textured(kLidCanvas))}});
    for (int size = 0; size < 3; ++size) {
      const auto tear = [this, size](const FacePose& pose) { return Tear(m_head, pose, size); };
      // Indexing the literal picks one letter, so the three meshes end in S, M and L.
      Add({fmt::format("cf_O_namida_{}", "SML"[size]),
           "FaceGlaze",
           shapes,
           {{tear, TopToBottom({"#FFFFFFD0", "#BFE4FF90"})}}});
    }
    // Unlike the other features, the eyes get one node per side, each with a single entry in
    // `sides`.
    for (const int side : {-1, 1}) {
      const std::string name = side < 0 ? "cf_Ohitomi_L" : "cf_Ohitomi_R";
      const Paint white = TopToBottom({"#CFC8D8", "#E6E2EA", "#FAF8F8", "#FAF8F8", "#F0E6E6"});
      Add({name, "cw_t_sirome", shapes, {Feature(EyeWhite, white)}, {side}});
      const Paint unmirrored = [side](Vec3, Vec2& uv) {
        // Mirroring the half turns the picture round on one side. Flipping u on the other, 0.25 to
        // 0.75 for example, makes it run the same way across both eyes.
        if (side > 0) uv.x = 1 - uv.x;
        return kWhite;
      };
      Add({name + "02", "Iris", m_expressions.looks, {Feature(Iris, unmirrored, Tissue::Iris)}, {side}});
    }
  }

  void AddMouth() {
    const std::vector<FacePose> shapes = Shapes(FacePart::Teeth);
    Add({"cf_O_tooth", "Mouth", shapes, {Feature(UpperTeeth, PaintTeeth), Feature(LowerTeeth, PaintTeeth)}});
    Add({"cf_O_canine", "Mouth", shapes, {Feature(Canine, PaintTeeth)}});
    Add({"o_tang",
         "Mouth",
         Shapes(FacePart::Tongue),
         {Feature(Tongue, TopToBottom({"#C4545E", "#E87C80"}))}});
  }

  void Add(const HeadMesh& mesh) {
    const std::string material = "Material/" + mesh.material;
    // When nothing is found this equals the number of materials, which is the index the new one
    // gets as long as AddMaterial appends.
    const int known =
        std::ranges::find(m_model.materials, material, &Model::Material::name) - m_model.materials.begin();
    if (known == std::ssize(m_model.materials)) m_model.AddMaterial({.name = material});

    Model::Primitive primitive{.material = known, .morphs = std::vector<Model::Morph>(mesh.shapes.size())};
    // Pieces and sides all go into one primitive. AddHalf adds equally many entries to the
    // surface, colours, influences and every morph, which keeps them in step.
    for (const Piece& piece : mesh.pieces) {
      for (int side : mesh.sides) AddHalf(primitive, piece, side, mesh.shapes);
    }
    // The model began as the rig's bones, so node 0 is one of them.
    Model::Node node{.name = mesh.name, .parent = 0, .primitives = {std::move(primitive)}, .skin = 0};
    for (const FacePose& shape : mesh.shapes) node.morphNames.push_back(shape.name);
    m_model.AddNode(std::move(node));
  }

  void AddHalf(Model::Primitive& primitive, const Piece& piece, int side,
               const std::vector<FacePose>& shapes) const {
    const Vec3 toModel = Vec3(side, 1, 1) * kMillimetre;
    Surface rest = piece.shape({});
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      // OnSide adapts the pose to the half in hand, so a pose need not be symmetrical even though
      // the surface is always built on the right.
      const Surface posed = piece.shape(shapes[i].OnSide(side));
      for (std::size_t vertex = 0; vertex < rest.positions.size(); ++vertex) {
        const Vec3 way = posed.positions[vertex] - rest.positions[vertex];
        // Movements under 0.02 mm count as none, so a vertex that a pose hardly touches stays
        // exactly still. Others are scaled like the surface: 0.5 mm outward on the side -1 becomes
        // -0.0005 in x.
        primitive.morphs[i].positions.push_back(glm::length(way) < 0.02f ? Vec3(0) : way * toModel);
      }
    }
    for (std::size_t vertex = 0; vertex < rest.positions.size(); ++vertex) {
      const Vec3 position = rest.positions[vertex];
      // The ear keeps the normals of its mesh, as the rounded ones would flatten its folds.
      if (piece.tissue != Tissue::Ear) rest.normals[vertex] = m_head.ShadingNormal(position);
      primitive.colors.push_back(piece.paint(position, rest.uvs[vertex]));
      // Mirrored but still in millimetres, so that each half is weighted at its own place.
      primitive.influences.push_back(m_rig.InfluenceAt(position * Vec3(side, 1, 1), piece.tissue));
    }
    // Comes last, because the morphs, normals and paints above all need the right half in
    // millimetres.
    rest.Apply(Transform{.scale = toModel}.Matrix());
    primitive.surface.Append(rest);
  }

  // Members are initialised in this order: the skin is made from the head, and the model from the
  // rig.
  HeadShape m_head;
  FaceSkin m_skin;
  FaceRig m_rig;
  Expressions m_expressions;
  Model m_model;
};

}  // namespace

Model BuildHead(const Workbench& bench) { return HeadBuilder(bench).Build(); }

}  // namespace velmo::bake
