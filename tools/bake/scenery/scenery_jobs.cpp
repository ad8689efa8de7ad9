/*
 * Turns scenery descriptions into files, one job for each. BakeScenery assembles the groups, makes
 * obstacles of them, lights each group by its vertices or by a texture, and then writes either a
 * model or a panorama. The assemblies are changed in place along the way, so the lighting has to
 * come before the writing. All of it is worked out in metres; the scale to units sits on the
 * model's root node alone.
 */
#include "bake/scenery/scenery_jobs.h"

#include "bake/gltf/model.h"
#include "bake/scenery/assembly.h"
#include "bake/scenery/illumination.h"
#include "bake/scenery/panorama.h"
#include "engine/scene/fields.h"

namespace velmo::bake {
namespace {

constexpr float kUnitsPerMetre = 1.28f;  // as for the coaches

Obstacles ObstaclesOf(const std::vector<Assembly>& assemblies) {
  std::vector<Obstacles::Triangle> triangles;
  for (const auto& [surface, colors, finishes] : assemblies) {
    for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
      const std::uint32_t* const corners = &surface.indices[i];
      // The first corner speaks for the whole triangle.
      if (finishes[corners[0]] == Finish::Glow) continue;
      triangles.push_back(
          {surface.positions[corners[0]], surface.positions[corners[1]], surface.positions[corners[2]]});
    }
  }
  return Obstacles(std::move(triangles));
}

Model::Material LightSheet(const Group& group, Assembly& assembly, const Illumination& illumination) {
  const Mat4 space = Transform{group.content.at, FromEuler(group.content.euler)}.Matrix();
  const Mat4 toSheet = glm::inverse(space);
  Surface& surface = assembly.surface;
  for (std::size_t i = 0; i < surface.positions.size(); ++i) {
    // Must agree with Lightmap, whose first row is the top: on a sheet of 4 by 2, the point (1,
    // 0.5) of its plane gets the uv (0.75, 0.25). The positions already contain the content's own
    // move and turn, which `toSheet` takes off again.
    surface.uvs[i] = Vec2(toSheet * Vec4(surface.positions[i], 1)) / *group.sheet * Vec2(1, -1) + 0.5f;
  }
  return {.name = group.name,
          .png = illumination.Lightmap(space, *group.sheet, group.texelsPerMetre).ToPng(),
          .shader = group.shader,
          .coarse = true};
}

Model::Material LightVertices(const Group& group, Assembly& assembly, const Illumination& illumination) {
  auto& [surface, colors, finishes] = assembly;
  for (std::size_t i = 0; i < colors.size(); ++i) {
    colors[i] = illumination.Lit(colors[i], finishes[i], surface.positions[i], surface.normals[i]);
  }
  return {.name = group.material};
}

void BakeScenery(const SceneryDescription& scenery, const std::string& path, Workbench& bench) {
  std::vector<Assembly> assemblies;
  for (const Group& group : scenery.groups) assemblies.push_back(Assemble(group.content, scenery.things));
  // Every group has to be assembled by now, because each can shade the others.
  const Illumination illumination(scenery.lighting, ObstaclesOf(assemblies));

  Model model;
  const int root = model.AddNode({.name = "Scenery", .local = {.scale = Vec3(kUnitsPerMetre)}});
  for (std::size_t i = 0; const Group& group : scenery.groups) {
    Assembly& assembly = assemblies[i++];
    const int material =
        model.AddMaterial((group.sheet ? LightSheet : LightVertices)(group, assembly, illumination));
    model.AddNode(
        {.name = group.name, .parent = root, .primitives = {{assembly.surface, material, assembly.colors}}});
  }
  // With a sky just the picture is written. The loop above is needed all the same, as it puts the
  // light into the colours that the panorama shows.
  if (scenery.sky.empty()) return bench.WriteResource(path + ".glb", ToGlb(model));
  bench.WriteResource(path + ".png", PaintPanorama(assemblies, scenery.sky).ToPng());
}

}  // namespace

void AddSceneryJobs(Jobs& jobs) {
  const std::string things = "content/scenery/things.json";
  for (const std::string name : {"Gym", "ArtScene", "ShowScene", "City"}) {
    const std::string source = "content/scenery/" + name + ".json";
    // The job keeps copies of the paths and the name, since the loop's own do not outlive this
    // function.
    jobs.push_back({"scenery " + name,
                    {source, things, "tools/bake/scenery", "tools/bake/geometry", "tools/bake/gltf"},
                    [=](Workbench& bench) {
                      auto scenery = ParseFields<SceneryDescription>(bench.Read(source));
                      for (Thing& thing : ParseFields<std::vector<Thing>>(bench.Read(things))) {
                        scenery.things.push_back(std::move(thing));
                      }
                      BakeScenery(scenery, "Scenery/" + name, bench);
                    }});
  }
}

}  // namespace velmo::bake
