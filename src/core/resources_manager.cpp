/*
 * Copies a template into the scene in one step: load, instantiate under the parent, rename.
 */
#include "core/resources_manager.h"

#include "engine/base/error.h"

namespace velmo {

SceneObject& ResourcesManager::InstantiateGameObject(std::string_view path,
                                                     Handle<SceneObject> parent) const {
  const std::shared_ptr<Template> original = LoadExpected<Template>(path);
  if (!original) Fail("there is no template {} to copy", path);
  SceneObject& copy = original->Instantiate(parent);
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the name.
  copy.name = path.substr(path.rfind('/') + 1);
  return copy;
}

}  // namespace velmo
