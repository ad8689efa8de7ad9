#pragma once

#include "core/singleton.h"
#include "engine/base/log.h"
#include "engine/scene/template.h"

namespace velmo {

// Loads from the resource store, by path without extension, and logs what is missing.
class ResourcesManager : public SingletonNew<ResourcesManager> {
 public:
  // Null, with a warning, when there is none.
  template <Resource T>
  std::shared_ptr<T> Load(std::string_view path) const {
    std::shared_ptr<T> resource = Resources().Load<T>(path);
    if (!resource) Log::Warning("资源为null {0} {1}", TypeName(typeid(T)), path);
    return resource;
  }

  // Null, with an error, when there is none.
  template <Resource T>
  std::shared_ptr<T> LoadExpected(std::string_view path) const {
    std::shared_ptr<T> resource = Resources().Load<T>(path);
    if (!resource) Log::Error("资源为null {0}", path);
    return resource;
  }

  // A copy of the template, named after the path's last part. Fails when there is no such template.
  SceneObject& InstantiateGameObject(std::string_view path, Handle<SceneObject> parent = {}) const;
  SceneObject& InstantiateObject(const Template& original, Handle<SceneObject> parent = {}) const {
    return original.Instantiate(parent);
  }

  // Looks once a frame whether the load is done. The callback is given null when there is no such resource.
  template <Resource T>
  Routine AsyncLoad(std::string path, std::function<void(std::shared_ptr<T>)> onFinished = {}) const {
    const ResourceRequest<T> request = Resources().LoadInBackground<T>(path);
    while (!request.IsDone()) co_await NextFrame();
    const std::shared_ptr<T> resource = request.Result();
    if (onFinished) onFinished(resource);
  }
};

}  // namespace velmo
