#pragma once

#include "core/singleton.h"
#include "engine/resource/resource_store.h"
#include "engine/scene/routine.h"

namespace velmo {

// Background loads for routines to await.
class LoadMgr : public Singleton<LoadMgr> {
 public:
  // Null, silently, when the path holds no such resource.
  template <Resource T>
  Task<std::shared_ptr<T>> LoadAsync(std::string path) const {
    const ResourceRequest<T> request = Resources().LoadInBackground<T>(path);
    while (!request.IsDone()) co_await RealSeconds(kPollSeconds);
    co_return request.Result();
  }

 private:
  static constexpr double kPollSeconds = 0.025;
};

}  // namespace velmo
