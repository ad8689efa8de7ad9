/*
 * Dresses a body piece by piece from the skin outward. For each piece a Tailor first cuts away
 * what it hides on the layers beneath, then sews its cloth from a shell, a drape or nothing but
 * cords and soles. Turning the cloths into primitives with weights and shade waits until all
 * pieces are on, because later pieces still trim earlier ones. Tailors hold references to the
 * body, the outfit and the wardrobe, which must outlive them.
 */
#include "bake/figure/wardrobe.h"

#include <glm/matrix.hpp>

#include "bake/figure/shading.h"
#include "bake/figure/weights.h"

namespace velmo::bake {
namespace {

// What the deepest soft shade multiplies a colour by.
constexpr Color kSkinShade{0.89f, 0.73f, 0.71f, 1};
constexpr Color kClothShade{0.78f, 0.76f, 0.84f, 1};

Model::Primitive Finished(const Cloth& cloth, const Body& body, const Field& form, Color shade,
                          Model::Influence (*weigh)(const Body&, Vec3)) {
  Model::Primitive primitive = cloth.ToPrimitive();
  for (std::size_t i = 0; const Vec3 position : primitive.surface.positions) {
    primitive.influences.push_back(weigh(body, position));
    primitive.colors[i] *= glm::mix(kWhite, shade, SoftShade(form, position, primitive.surface.normals[i]));
    ++i;
  }
  return primitive;
}

// A drape is made as it is to hang at rest, so the closing of the legs must be undone in advance.
void SpreadIntoStance(Model::Primitive& primitive, const Stance& stance) {
  for (std::size_t i = 0; const auto& [joints, weights] : primitive.influences) {
    Mat4 toRest(0);
    for (int k = 0; k < 4; ++k) {
      toRest +=
          stance.Rest().Bones()[joints[k]].world * glm::inverse(stance.Matrices()[joints[k]]) * weights[k];
    }
    Vec3& position = primitive.surface.positions[i++];
    // toRest is the weighted blend that carries a vertex from the stance to rest. Its inverse
    // moves the vertex to where that blend brings it back to the place it was made at. Dividing by
    // the sum allows for weights that do not add up to 1.
    position = glm::inverse(toRest / glm::dot(weights, Vec4(1))) * Vec4(position, 1);
  }
}

// Makes one piece of an outfit.
class Tailor {
 public:
  Tailor(const Body& body, const Outfit::Piece& piece, const Wardrobe& wardrobe)
      : m_body(body),
        m_piece(piece),
        m_wardrobe(wardrobe),
        m_garment(wardrobe.garments.Require(piece.garment)),
        m_shell(body.GetShell(m_garment.shell)),
        m_cut(m_garment.cut ? m_garment.cut->ToArea() : Cloth::Area()) {}

  Cloth Sew() const {
    const Surface stuff = Hangs()    ? m_garment.drape->Make(m_shell.field)
                          : Covers() ? m_shell.surface
                                     : Surface();
    Cloth cloth(stuff, m_body, Ink(0));
    cloth.Keep(m_cut);
    cloth.Lift(m_garment.lift);
    for (const std::string& pattern : m_piece.patterns) Paint(cloth, m_wardrobe.patterns.Require(pattern));
    Paint(cloth, m_garment.patches);
    if (Hangs()) ShadeFolds(cloth, *m_garment.drape);
    if (Covers()) cloth.CloseHems(m_body.Skin().field);
    // Cords come after the cutting, painting and hemming, so none of these steps touch them.
    for (const Cord& cord : m_garment.cords) {
      cloth.Append(Cloth(cord.Make(m_shell.field, m_body.GetStance()), m_body, Ink(cord.ink)));
    }
    if (m_garment.soleInk) AddSoles(cloth);
    return cloth;
  }

  // Leaves a margin under the hem, wider for a garment that stands further off.
  void Cover(Cloth& beneath) const {
    if (!Covers()) return;
    const float margin = m_garment.shell == "snug" ? 0.008f : 0.022f;
    // Only what lies deeper than the margin goes: under a snug shell, a vertex 0.005 inside the
    // edge gives 0.003 and stays, while one 0.01 inside gives -0.002 and is removed.
    beneath.Remove({[&](const Cloth::Vertex& vertex) { return Level(m_cut, vertex) + margin; }});
  }

  Model::Primitive Finish(const Cloth& cloth) const {
    Model::Primitive primitive =
        Finished(cloth, m_body, m_shell.field, kClothShade, Hangs() ? DrapeInfluence : SkinInfluence);
    // This must follow the shading and weighing, which read the vertices where the drape hangs at
    // rest.
    if (Hangs()) SpreadIntoStance(primitive, m_body.GetStance());
    return primitive;
  }

 private:
  bool Hangs() const { return m_garment.drape.has_value(); }
  // A drape does not count even if it has a cut, so nothing beneath it is removed and its hems are
  // not closed.
  bool Covers() const { return m_garment.cut && !Hangs(); }

  static void ShadeFolds(Cloth& cloth, const Drape& drape) {
    constexpr float kWaistband = 0.03f;
    // Fold sides darken only below the waistband: with the top at 1, lower than 0.97.
    cloth.Darken({[&](const Cloth::Vertex& vertex) { return drape.FoldSide(vertex.position); },
                  [&](const Cloth::Vertex& vertex) { return vertex.position.y - (drape.y.y - kWaistband); }},
                 drape.foldShade);
  }
  // A piece that names too few colours takes its last for the rest.
  Color Ink(std::size_t index, float shade = 1) const {
    // With two inks, index 3 takes the second. For an empty list size() - 1 wraps around to a huge
    // number, and at() throws.
    const Color color = m_wardrobe.colors.Require(m_piece.inks.at(std::min(index, m_piece.inks.size() - 1)));
    // A shade of 1.2 goes a fifth of the way to white, and 0.8 keeps 80 percent of the colour.
    return shade > 1 ? glm::mix(color, kWhite, shade - 1) : Color(Vec3(color) * shade, 1);
  }

  void Paint(Cloth& cloth, const std::vector<Patch>& patches) const {
    // The cut is passed so that a patch can measure its hem range from this garment's edge.
    for (const Patch& patch : patches) cloth.Paint(patch.ToArea(m_cut), Ink(patch.ink, patch.shade));
  }

  void AddSoles(Cloth& uppers) const {
    constexpr float kInsideTheSole = 0.016f;
    // The uppers are trimmed before the soles are joined on, or the lower part of the soles would
    // go too.
    uppers.Remove({[](const Cloth::Vertex& vertex) { return vertex.rest.y - kInsideTheSole; }});
    Cloth soles(MakeSoles(m_shell.field, m_body.GetStance()), m_body, Ink(*m_garment.soleInk));
    // A garment with a soleInk relies on the wardrobe having this pattern.
    Paint(soles, m_wardrobe.patterns.Require("Tread"));
    uppers.Append(soles);
  }

  const Body& m_body;
  const Outfit::Piece& m_piece;
  const Wardrobe& m_wardrobe;
  // Must stay declared ahead of m_shell and m_cut, whose initialisers read it.
  const Garment& m_garment;
  const Body::Shell& m_shell;
  Cloth::Area m_cut;
};

}  // namespace

void Patch::Describe(FieldList& fields) {
  Region::Describe(fields);
  fields.Add("ink", ink);
  fields.Add("shade", shade);
}

void Garment::Describe(FieldList& fields) {
  fields.Add("shell", shell);
  fields.Add("cut", cut);
  fields.Add("lift", lift);
  fields.Add("drape", drape);
  fields.Add("patches", patches);
  fields.Add("cords", cords);
  fields.Add("soleInk", soleInk);
}

void Wardrobe::Describe(FieldList& fields) {
  fields.Add("colors", colors);
  fields.Add("garments", garments);
  fields.Add("patterns", patterns);
}

void Outfit::Piece::Describe(FieldList& fields) {
  fields.Add("garment", garment);
  fields.Add("inks", inks);
  fields.Add("patterns", patterns);
}

void Outfit::Describe(FieldList& fields) {
  fields.Add("body", body);
  fields.Add("pieces", pieces);
}

DressedBody Dress(const Body& body, const Outfit& outfit, const Wardrobe& wardrobe) {
  std::vector<Tailor> tailors;
  std::vector<Cloth> layers = {Cloth(body.Skin().surface, body, kWhite)};
  for (const Outfit::Piece& piece : outfit.pieces) {
    const Tailor& tailor = tailors.emplace_back(body, piece, wardrobe);
    // The new piece is not among the layers yet, so it does not trim itself. With a shirt listed
    // before a jacket, the jacket trims both skin and shirt.
    for (Cloth& layer : layers) tailor.Cover(layer);
    layers.push_back(tailor.Sew());
  }
  DressedBody dressed{Finished(layers.front(), body, body.Skin().field, kSkinShade, SkinInfluence)};
  // The skin is layer 0, which puts piece i at i + 1.
  for (std::size_t i = 0; i < tailors.size(); ++i) dressed.pieces.push_back(tailors[i].Finish(layers[i + 1]));
  return dressed;
}

}  // namespace velmo::bake
