/*
 * Sets up the shipped coach for a test: resources, data files, component types, manager, coach
 * scene and camera, in that order. Extra resources are laid over the shipped ones through a tree
 * of symbolic links, so the shipped folder is neither copied nor changed. Dress then builds a
 * character in a costume and runs frames to let it settle.
 */
#include "character/shipped_coach.h"

#include <filesystem>

#include "character/component_types.h"
#include "core/component_types.h"
#include "data/config/config_manager.h"
#include "engine/base/file.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/template.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;

// Makes `folder`, a link into `shipped`, a folder of its own whose entries are links into `shipped`.
void Unfold(const fs::path& shipped, const fs::path& folder) {
  // Removes the link itself, not the folder it points to.
  fs::remove(folder);
  fs::create_directory(folder);
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
    fs::create_symlink(entry.path(), folder / entry.path().filename());
}

// The shipped resources, by links, with `extra` in their midst. Only the folders on the way to an extra file
// are made anew.
std::string LayOver(const fs::path& shipped, const fs::path& folder,
                    const std::map<std::string, std::string>& extra) {
  fs::create_symlink(shipped, folder);
  for (const auto& [file, content] : extra) {
    fs::path real = shipped;
    fs::path made = folder;
    const fs::path relative(file);
    for (const fs::path& part : relative.parent_path()) {
      // For an extra "a/b.json" the root is unfolded first, then "a". A folder that an earlier
      // extra has unfolded is no longer a link and is left alone, which keeps that extra in place.
      if (fs::is_symlink(made)) Unfold(real, made);
      real /= part;
      made /= part;
    }
    if (fs::is_symlink(made)) Unfold(real, made);
    // The entry may be a link to the shipped file, so it goes before the new content is written.
    // Removing a name that does not exist does nothing.
    fs::remove(folder / relative);
    ReplaceFile(folder / relative, content);
  }
  return folder;
}

}  // namespace

ShippedCoach::ShippedCoach(const std::map<std::string, std::string>& resources) {
  if (!resources.empty()) {
    settings.resourceFolder = LayOver(settings.resourceFolder, folder / "resources", resources);
    Restart();
  }
  for (const std::string& file : ListFiles(settings.packagedFolder))
    fs::copy(settings.packagedFolder + "/" + file, DataPath(file));
  // The types are registered before the template is instantiated, since it names its components.
  AddCoreComponents(Service<ComponentTypes>());
  AddCharacterComponents(Service<ComponentTypes>());
  ConfigManager::instance().Init();
  Resources().Require<Template>("Prefabs/Scene/Coach")->Instantiate();

  camera = SceneObject::Create("Camera").Add<Camera>();
  camera->Object().SetLocal({{0, 2, 3}, FromEuler({0, 180, 0})});
}

void ShippedCoach::Dress(const std::string& costume) {
  // "Maya_1" is worn by "Maya". A name without an underscore is passed whole, because find then
  // returns npos.
  Coach().GenerateCharacter(costume, costume.substr(0, costume.find('_')));
  RunFrames();
}

SkinnedMeshRenderer& ShippedCoach::HeadMesh(std::string_view name) const {
  return *Head().Require(name).Get<SkinnedMeshRenderer>();
}

void ShippedCoach::WriteDataFile(const std::string& file, std::string_view content) const {
  ReplaceFile(DataPath(file), content);
}

}  // namespace velmo
