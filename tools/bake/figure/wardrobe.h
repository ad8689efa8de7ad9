#pragma once

#include "bake/figure/region.h"
#include "bake/figure/trimmings.h"

namespace velmo::bake {

// A region in one of the colours in which a garment is worn.
struct Patch : Region {
  int ink = 1;      // 0 is the garment's own
  float shade = 1;  // below 1 darker, above 1 lighter

  void Describe(FieldList& fields);
};

struct Garment {
  std::string shell;
  std::optional<Region> cut;  // from the drape; or from the shell, and then it hides what lies beneath
  float lift = 0;             // above the shell, to lie over another garment
  std::optional<Drape> drape;
  std::vector<Patch> patches;
  std::vector<Cord> cords;
  std::optional<int> soleInk;

  void Describe(FieldList& fields);
};

struct Wardrobe {
  Catalog<Color> colors;
  Catalog<Garment> garments;
  Catalog<std::vector<Patch>> patterns;

  void Describe(FieldList& fields);
};

struct Outfit {
  struct Piece {
    std::string garment;
    std::vector<std::string> inks;
    std::vector<std::string> patterns;  // under the garment's own patches

    void Describe(FieldList& fields);
  };

  std::string body;
  std::vector<Piece> pieces;  // from the skin outward

  void Describe(FieldList& fields);
};

// An outfit's skinned meshes, without what any of them hides of those beneath. A drape hides nothing, so it
// can be taken off.
struct DressedBody {
  Model::Primitive skin;
  std::vector<Model::Primitive> pieces;
};
DressedBody Dress(const Body& body, const Outfit& outfit, const Wardrobe& wardrobe);

}  // namespace velmo::bake
