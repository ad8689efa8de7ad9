#include "bake/figure/wardrobe.h"

#include "bake/figure/weights.h"

namespace velmo::bake {
namespace {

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
    Cloth cloth(m_garment.drape ? m_garment.drape->Make(m_shell.field) : m_shell.surface, m_body, Ink(0));
    cloth.Keep(m_cut);
    cloth.Lift(m_garment.lift);
    for (const std::string& pattern : m_piece.patterns) Paint(cloth, m_wardrobe.patterns.Require(pattern));
    Paint(cloth, m_garment.patches);
    if (!m_garment.drape) cloth.CloseHems(m_body.Skin().field);
    for (const Cord& cord : m_garment.cords) {
      cloth.Append(Cloth(cord.Make(m_shell.field, m_body.GetStance()), m_body, Ink(cord.ink)));
    }
    if (m_garment.soleInk) cloth.Append(Soles());
    return cloth;
  }

  // Leaves a margin under the hem, wider for a garment that stands further off.
  void Cover(Cloth& beneath) const {
    if (m_garment.drape) return;
    const float margin = m_garment.shell == "snug" ? 0.008f : 0.022f;
    beneath.Remove({[&](const Cloth::Vertex& vertex) { return Level(m_cut, vertex) + margin; }});
  }

  bool Hangs() const { return m_garment.drape.has_value(); }

 private:
  // A piece that names too few colours takes its last for the rest.
  Color Ink(std::size_t index, float shade = 1) const {
    const Color color = m_wardrobe.colors.Require(m_piece.inks.at(std::min(index, m_piece.inks.size() - 1)));
    return shade > 1 ? glm::mix(color, kWhite, shade - 1) : Color(Vec3(color) * shade, 1);
  }

  void Paint(Cloth& cloth, const std::vector<Patch>& patches) const {
    for (const Patch& patch : patches) cloth.Paint(patch.ToArea(m_cut), Ink(patch.ink, patch.shade));
  }

  Cloth Soles() const {
    Cloth soles(MakeSoles(m_shell.field, m_body.GetStance()), m_body, Ink(*m_garment.soleInk));
    Paint(soles, m_wardrobe.patterns.Require("Tread"));
    return soles;
  }

  const Body& m_body;
  const Outfit::Piece& m_piece;
  const Wardrobe& m_wardrobe;
  const Garment& m_garment;
  const Body::Shell& m_shell;
  Cloth::Area m_cut;
};

Model::Primitive Skinned(const Cloth& cloth, const Body& body, bool hangs) {
  Model::Primitive primitive = cloth.ToPrimitive();
  for (const Vec3 position : primitive.surface.positions) {
    primitive.influences.push_back(hangs ? DrapeInfluence(body, position) : SkinInfluence(body, position));
  }
  return primitive;
}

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
    for (Cloth& layer : layers) tailor.Cover(layer);
    layers.push_back(tailor.Sew());
  }
  DressedBody dressed{Skinned(layers.front(), body, false)};
  dressed.skin.colors.clear();
  for (std::size_t i = 0; i < tailors.size(); ++i)
    dressed.pieces.push_back(Skinned(layers[i + 1], body, tailors[i].Hangs()));
  return dressed;
}

}  // namespace velmo::bake
