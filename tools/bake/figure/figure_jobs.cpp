/*
 * Registers the jobs that bake figures: one per body file for the outfits worn on it, one for the
 * skeleton and one for the props. Each job lists its content and the code behind it as inputs,
 * reads the content through its workbench when run, and writes GLB files as resources.
 */
#include "bake/figure/figure_jobs.h"

#include "bake/figure/props.h"
#include "bake/figure/wardrobe.h"

namespace velmo::bake {
namespace {

constexpr char kBodies[] = "content/figures/bodies";
constexpr char kWardrobe[] = "content/figures/wardrobe.json";
constexpr char kOutfits[] = "content/figures/outfits.json";
constexpr char kProps[] = "content/figures/props.json";

// Code counts as an input, so a change to it makes the results stale just as a change to content
// does.
std::vector<std::string> WithCode(std::vector<std::string> inputs) {
  inputs.insert(inputs.end(), {"tools/bake/figure", "tools/bake/geometry", "tools/bake/gltf",
                               "src/character/shaping/shape_parameters.cpp"});
  return inputs;
}

std::string SkinnedGlb(const Stance& stance, const std::string& name, Model::Primitive primitive,
                       Model::Material material) {
  Model model = stance.Rest().ToModel();
  Model::Skin& skin = model.skins.emplace_back();
  // Taken before the mesh node is added, so the joints are the bones alone, in the order of the
  // skeleton.
  for (std::size_t bone = 0; bone < model.nodes.size(); ++bone) skin.joints.push_back(bone);
  skin.bindPose = stance.Matrices();
  model.AddMaterial(std::move(material));
  model.AddNode({.name = name, .primitives = {std::move(primitive)}, .skin = 0});
  return ToGlb(model);
}

void BakeOutfits(Workbench& bench, const std::string& bodyFile) {
  const Stance stance{Skeleton(bench)};
  const Body body(ParseFields<BodyDescription>(bench.Read(fmt::format("{}/{}", kBodies, bodyFile))), stance);
  const auto wardrobe = ParseFields<Wardrobe>(bench.Read(kWardrobe));
  for (const auto& [name, outfit] : ParseFields<Catalog<Outfit>>(bench.Read(kOutfits))) {
    // The outfits of all bodies share one file; each job picks its own, so the costly body is
    // built just once for them.
    if (outfit.body + ".json" != bodyFile) continue;
    const DressedBody dressed = Dress(body, outfit, wardrobe);
    bench.WriteResource("Prefabs/Base/" + name + ".glb",
                        SkinnedGlb(stance, name, dressed.skin, {.name = "Skin"}));
    // Dressed pieces come in the order of the outfit's pieces. An outfit must not list a garment
    // twice, as both would be written to the same file.
    for (std::size_t i = 0; const Outfit::Piece& piece : outfit.pieces) {
      const bool hangs = wardrobe.garments.Require(piece.garment).drape.has_value();
      const std::string element = name + "_" + piece.garment;
      bench.WriteResource(
          "Prefabs/Element/" + element + ".glb",
          SkinnedGlb(stance, element, dressed.pieces[i++],
                     {.name = hangs ? "Material/Drape" : "Material/Cloth", .doubleSided = hangs}));
    }
  }
}

// The first child of the root is where the assembly puts the merged mesh.
void BakeSkeleton(Workbench& bench) {
  Model model = Skeleton(bench).ToModel();
  model.nodes.insert(model.nodes.begin(), {.name = "cf_o_body"});
  // The insertion moves each node up by one, so parent 0 becomes 1, while a root's negative parent
  // stays.
  for (Model::Node& node : model.nodes) node.parent += node.parent >= 0;
  bench.WriteResource("Models/Skeleton.glb", ToGlb(model));
}

void BakeProps(Workbench& bench) {
  for (const auto& [name, parts] : ParseFields<Catalog<std::vector<PropPart>>>(bench.Read(kProps))) {
    bench.WriteResource("Prefabs/Prop/" + name + ".glb", ToGlb(MakeProp(name, parts)));
  }
}

}  // namespace

void AddFigureJobs(Jobs& jobs, const Workbench& bench) {
  for (const std::string& file : bench.List(kBodies)) {
    const std::string path = fmt::format("{}/{}", kBodies, file);
    jobs.push_back({"outfits for " + file, WithCode({path, Skeleton::kSource, kWardrobe, kOutfits}),
                    [file](Workbench& jobBench) { BakeOutfits(jobBench, file); }});
  }
  jobs.push_back({"skeleton", WithCode({Skeleton::kSource}), BakeSkeleton});
  jobs.push_back({"props", WithCode({kProps}), BakeProps});
}

}  // namespace velmo::bake
