/*
 * Registers one job for the head that all coaches share and one more for each description in the
 * coaches folder. A coach's job parses its description into Looks, draws the named layers onto
 * canvases, and writes a material that points at each picture. Hair, where the description has it,
 * becomes a model and a prefab that takes the model as its template. Files are tied together only
 * by names built from a part and the coach, so a name changed in one place has to change wherever
 * it is built.
 */
#include "bake/head/head_jobs.h"

#include <nlohmann/json.hpp>

#include "bake/head/face_rig.h"
#include "bake/head/hair.h"
#include "bake/head/head_model.h"
#include "engine/scene/fields.h"

namespace velmo::bake {
namespace {

const std::string kFolder = "content/figures/head/";

// What sets one coach's head apart. The lists name drawings, which are laid one over the other.
struct Looks {
  Palette palette;
  std::vector<std::string> face;
  std::vector<std::string> iris;
  std::vector<std::string> lashes;
  std::vector<std::string> lowerLashes;
  std::vector<std::string> brows;
  std::optional<HairStyle> frontHair;
  std::optional<HairStyle> backHair;

  void Describe(FieldList& fields) {
    fields.Add("palette", palette);
    fields.Add("face", face);
    fields.Add("iris", iris);
    fields.Add("lashes", lashes);
    fields.Add("lowerLashes", lowerLashes);
    fields.Add("brows", brows);
    fields.Add("frontHair", frontHair);
    fields.Add("backHair", backHair);
  }
};

// A coach's own material is a common one with one property changed.
void WriteMaterial(Workbench& bench, const std::string& name, const std::string& common, const char* property,
                   Json value) {
  // The common material comes from the checkout, not from baked resources, so this works whatever
  // other jobs have written so far.
  Json material = ParseJson(bench.Read("content/materials/" + common + ".json"));
  material["properties"][property] = std::move(value);
  bench.WriteResource("Material/" + name + ".json", material.dump(2));
}

void BakeMaterials(Workbench& bench, const std::string& coach, const Looks& looks) {
  const Json drawings = ParseJson(bench.Read(kFolder + "drawings.json"));
  // Turns one list of layers into a texture and the material that shows it. Part "Face" of coach
  // "x" gives Texture/Head/Face_x.png and Material/Face_x.json.
  const auto bake = [&](const std::string& part, const std::string& common,
                        const std::vector<std::string>& layers, const Canvas& canvas) {
    std::vector<Stroke> strokes;
    for (const std::string& layer : layers) {
      // Strokes gather in the order of the layers, so order in the list matters. A layer that
      // drawings.json lacks makes at() throw, which ends the job instead of leaving a part
      // undrawn.
      for (const Json& stroke : drawings.at(layer)) FieldList(strokes.emplace_back()).Read(stroke);
    }
    // Kept without its extension, as the material refers to it that way; ".png" is added only for
    // the file.
    const std::string texture = "Texture/Head/" + part + "_" + coach;
    // Read whenever a coach is dressed, on the main thread: stored plainly, it loads with little more than a
    // copy.
    bench.WriteResource(texture + ".png", Draw(strokes, looks.palette, canvas).ToPng(Image::Packing::Plain));
    WriteMaterial(bench, part + "_" + coach, common, "_MainTex", texture);
  };
  bake("Face", "cf_m_face_00", looks.face, kFaceCanvas);
  bake("Iris", "Iris", looks.iris, kIrisCanvas);
  bake("Lashes", "cw_t_eyeline_up_000", looks.lashes, kLidCanvas);
  bake("LowerLashes", "cw_t_eyeline_down_000", looks.lowerLashes, kLidCanvas);
  bake("Brows", "cw_t_mayuge_000", looks.brows, kBrowCanvas);
  // Skin has no drawing of its own: the common material is tinted with the palette's colour, and
  // its alpha is always 1.
  const Color skin = looks.palette["skin"];
  WriteMaterial(bench, "Skin_" + coach, "Skin", "_Color", {skin.r, skin.g, skin.b, 1});
}

void BakeHair(Workbench& bench, const std::string& name, const HairStyle& style, const Palette& palette) {
  // Built anew instead of read from Models/Head.glb, because the head's job belongs to the same
  // stage and may not have finished.
  const Model bones = FaceRig(bench).Bones();
  const Hair hair =
      BuildHair(style, palette, HeadShape(bench), bones.WorldMatrix(bones.NodeNamed("cf_J_FaceUp_ty")));
  const std::string model = "Models/Hair/" + name;
  bench.WriteResource(model + ".glb", ToGlb(hair.model));
  Json prefab = {{"template", model}};
  // Each swinging chain gets its own copy of the tail's settings, under the name of its first
  // bone. Without chains the prefab has no "patch" at all.
  for (const std::string& chain : hair.chains)
    prefab["patch"][chain] = ParseJson(bench.Read(kFolder + "tail.json"));
  bench.WriteResource("Prefabs/Element/" + name + ".json", prefab.dump(2));
}

void BakeCoach(Workbench& bench, const std::string& coach) {
  const auto looks = ParseFields<Looks>(bench.Read(kFolder + "coaches/" + coach + ".json"));
  BakeMaterials(bench, coach, looks);
  if (looks.frontHair) BakeHair(bench, "HairFront_" + coach, *looks.frontHair, looks.palette);
  if (looks.backHair) BakeHair(bench, "HairBack_" + coach, *looks.backHair, looks.palette);
}

}  // namespace

void AddHeadJobs(Jobs& jobs, const Workbench& bench) {
  const auto inputs = [](std::vector<std::string> own) {
    // Changes to these touch every head job, as the shape, the bones and the code feed both the
    // head and the hair that is fitted to it.
    own.insert(own.end(),
               {kFolder + "shape.json", kFolder + "bones.json", "tools/bake/head", "tools/bake/geometry",
                "tools/bake/gltf", "src/character/shaping/shape_parameters.cpp"});
    return own;
  };
  jobs.push_back({"head", inputs({kFolder + "expressions.json", "src/character/face/expression_layout.cpp"}),
                  [](Workbench& work) {
                    work.WriteResource("Models/Head.glb", ToGlb(BuildHead(work)));
                    work.WriteResource("Texture/Head/Strands.png",
                                       StrandTexture().ToPng(Image::Packing::Plain));
                  }});
  for (const std::string& file : bench.List(kFolder + "coaches")) {
    // "x.json" gives "x"; BakeCoach puts ".json" back on to find the file, so descriptions need
    // that extension.
    const std::string coach = file.substr(0, file.rfind('.'));
    jobs.push_back({"head of " + coach,
                    inputs({kFolder + "coaches/" + file, kFolder + "drawings.json", kFolder + "tail.json",
                            "content/materials"}),
                    [coach](Workbench& work) { BakeCoach(work, coach); }});
  }
}

}  // namespace velmo::bake
