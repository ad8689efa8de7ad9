/*
 * Holds the tables that tie each expression's name to a blend shape index for each part of the
 * face, and the names of the meshes that form each part. ExpressionControlBase takes one of the
 * three expression tables as its layout and looks up the meshes through MeshNames. Eye rows move
 * the face, the nose line and the eyes; brow rows only the brows; mouth rows the face, the nose
 * line, the teeth and the tongue.
 */
#include "character/face/expression_layout.h"

namespace velmo {
namespace {

// Marks a part that the expression does not move.
constexpr int kNone = ExpressionValue::kNoShape;

// The six slots stand for face, nose line, eyes, brows, teeth and tongue. kByPart below must keep
// the same order, since one part number indexes both.
constexpr ExpressionValue Eye(std::string_view name, int face, int noseLine, int eyes) {
  return {name, {face, noseLine, eyes, kNone, kNone, kNone}};
}
constexpr ExpressionValue Eye(std::string_view name, int shape) { return Eye(name, shape, shape, shape); }

constexpr ExpressionValue Brow(std::string_view name, int shape) {
  return {name, {kNone, kNone, kNone, shape, kNone, kNone}};
}

// The tongue comes before the teeth in the parameters but after them in the slots. So the 1 and 35
// of I_s_op are tongue 1 and teeth 35.
constexpr ExpressionValue Mouth(std::string_view name, int face, int noseLine, int tongue, int teeth) {
  return {name, {face, noseLine, kNone, kNone, teeth, tongue}};
}
// On the face and the nose line the mouth's shapes follow the eyes'.
constexpr ExpressionValue Mouth(std::string_view name, int shape) {
  return Mouth(name, shape + 28, shape + 24, shape, shape);
}

// Def_cl must stay the first row of each table, because Def_cl() returns the first value and the
// blink writes through it. From Gag_op on the numbers part: it reuses shape 1 on the eye meshes,
// which leaves those one behind the face. Sian_op and Kanasi_op share shape 14, so if both change
// in one update, the later row wins.
constexpr ExpressionValue kEyes[] = {
    Eye("Def_cl", 0),
    Eye("Def_op", 1),
    Eye("Egao_op", 3),
    Eye("Egao_cl", 2),
    Eye("Bisyou_op", 4),
    Eye("Winkl_op", 5),
    Eye("Winkr_op", 6),
    Eye("Setunai_op", 7),
    Eye("Tere_op", 8),
    Eye("Ikari_op", 9),
    Eye("Sinken_op", 10),
    Eye("Tumara_op", 11),
    Eye("Kurusi_op", 12),
    Eye("Keno_op", 13),
    Eye("Sian_op", 14),
    Eye("Kanasi_op", 14),
    Eye("Naki_op", 15),
    Eye("Aseri_op", 16),
    Eye("Rakutan_op", 17),
    Eye("Komaru_op", 18),
    Eye("Doya_op", 19),
    Eye("Gag_op", 20, 20, 1),
    Eye("Gyul_op", 21, 21, 20),
    Eye("Gyur_op", 22, 22, 21),
    Eye("Gyu_op", 23, 23, 22),
    Eye("Gyul02_op", 24, 1, 23),
    Eye("Gyur02_op", 25, 1, 24),
    Eye("Gyu02_op", 26, 1, 25),
    Eye("Gyu02_cl", 27, 1, 26),
};

// Closed and open shapes alternate, so an expression's closed shape is even and its open one the
// next odd number.
constexpr ExpressionValue kEyebrows[] = {
    Brow("Def_cl", 0),     Brow("Def_op", 1),     Brow("Oko_cl", 2),      Brow("Oko_op", 3),
    Brow("Koma_cl", 4),    Brow("Koma_op", 5),    Brow("Tmara_cl", 6),    Brow("Tmara_op", 7),
    Brow("GimoL_cl", 8),   Brow("GimoL_op", 9),   Brow("GimoR_cl", 10),   Brow("GimoR_op", 11),
    Brow("SianL_cl", 12),  Brow("SianL_op", 13),  Brow("SianR_cl", 14),   Brow("SianR_op", 15),
    Brow("Oko2L_cl", 16),  Brow("Oko2L_op", 17),  Brow("Oko2R_cl", 18),   Brow("Oko2R_op", 19),
    Brow("Sinken_cl", 20), Brow("Sinken_op", 21), Brow("Huan_cl", 22),    Brow("Huan_op", 23),
    Brow("Odoro_cl", 24),  Brow("Odoro_op", 25),  Brow("Rakutan_cl", 26), Brow("Rakutan_op", 27),
    Brow("Doya_cl", 28),   Brow("Doya_op", 29),   Brow("Winkl_cl", 30),   Brow("Winkl_op", 31),
    Brow("Winkr_cl", 32),  Brow("Winkr_op", 33),
};

// Up to A_l_op one number serves all parts. After that the face counts on from 63 to 80, but the
// other parts lack some shapes of their own. There, tongue and teeth fall back on shape 0 in
// closed rows and 1 in open ones, the same that Def_cl and Def_op drive.
constexpr ExpressionValue kMouth[] = {
    Mouth("Def_cl", 0),
    Mouth("Def_op", 1),
    Mouth("Egao_op", 2),
    Mouth("Bisyou_op", 3),
    Mouth("Uresi_cl", 4),
    Mouth("Uresi_op", 5),
    Mouth("Uresi_s_op", 6),
    Mouth("Uresi_ss_op", 7),
    Mouth("Doki_cl", 8),
    Mouth("Doki_s_op", 9),
    Mouth("Doki_s_cl", 10),
    Mouth("Doki_ss_cl", 11),
    Mouth("Doki_ss_op", 12),
    Mouth("Ikari_cl", 13),
    Mouth("Ikari_op", 14),
    Mouth("Ikari02_op", 15),
    Mouth("Sinken02_op", 16),
    Mouth("Sinken03_cl", 17),
    Mouth("Sinken03_op", 18),
    Mouth("Keno_op", 19),
    Mouth("Sabisi_op", 20),
    Mouth("Aseri_op", 21),
    Mouth("Human_cl", 22),
    Mouth("Akire_op", 23),
    Mouth("Odoro_op", 24),
    Mouth("Odoro_s_op", 25),
    Mouth("Doya_cl", 26),
    Mouth("Doya_op", 27),
    Mouth("Pero_cl", 28),
    Mouth("Name_op", 29),
    Mouth("Kuwae_op", 30),
    Mouth("Kisu_op", 31),
    Mouth("Name02_op", 32),
    Mouth("A_s_op", 33),
    Mouth("A_l_op", 34),
    Mouth("I_s_op", 63, 59, 1, 35),
    Mouth("I_l_op", 64, 60, 1, 36),
    Mouth("U_s_op", 65, 61, 1, 1),
    Mouth("U_l_op", 66, 62, 1, 1),
    Mouth("E_s_op", 67, 63, 35, 1),
    Mouth("E_l_op", 68, 64, 1, 1),
    Mouth("O_s_op", 69, 65, 1, 1),
    Mouth("O_l_op", 70, 66, 1, 1),
    Mouth("N_s_cl", 71, 67, 0, 0),
    Mouth("N_l_cl", 72, 68, 0, 0),
    Mouth("Neko_cl", 73, 1, 0, 0),
    Mouth("Neko_op", 74, 1, 1, 1),
    Mouth("San_op", 75, 69, 1, 1),
    Mouth("Niko_cl", 76, 70, 0, 0),
    Mouth("Niko_op", 77, 71, 1, 38),
    Mouth("Mogu_op", 78, 1, 1, 1),
    Mouth("Mogu_cl", 79, 0, 0, 0),
    Mouth("Tabe_op", 80, 1, 1, 1),
};

// These names are compared whole, with case, to the names of the mesh objects.
constexpr std::string_view kFaceMeshes[] = {"cf_O_face"};
constexpr std::string_view kNoseLineMeshes[] = {"cf_O_noseline"};
// All seven meshes receive the same index, so their shapes must be in the same order.
constexpr std::string_view kEyeMeshes[] = {"cf_O_eyeline",  "cf_O_eyeline_low", "cf_O_namida_L",
                                           "cf_O_namida_M", "cf_O_namida_S",    "cf_Ohitomi_L",
                                           "cf_Ohitomi_R"};
constexpr std::string_view kBrowMeshes[] = {"cf_O_mayuge"};
constexpr std::string_view kTeethMeshes[] = {"cf_O_canine", "cf_O_tooth"};
constexpr std::string_view kTongueMeshes[] = {"o_tang"};

}  // namespace

std::span<const std::string_view> MeshNames(FacePart part) {
  // Indexed by FacePart, so a new part needs its entry at the matching place.
  static constexpr std::span<const std::string_view> kByPart[] = {
      kFaceMeshes, kNoseLineMeshes, kEyeMeshes, kBrowMeshes, kTeethMeshes, kTongueMeshes};
  return kByPart[static_cast<int>(part)];
}

// The tables are static, so a control can keep the span for its whole life.
std::span<const ExpressionValue> EyeExpressions() { return kEyes; }
std::span<const ExpressionValue> EyebrowExpressions() { return kEyebrows; }
std::span<const ExpressionValue> MouthExpressions() { return kMouth; }

}  // namespace velmo
