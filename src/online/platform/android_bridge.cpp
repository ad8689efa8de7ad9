/*
 * Links the game with the Android plugins: classes are looked up by name among the vendors, and
 * messages back go through the main thread's queue.
 */
#include "online/platform/android_bridge.h"

#include "engine/host/main_thread_queue.h"
#include "engine/scene/scene_object.h"
#include "online/platform/platform_vendors.h"

namespace velmo {

std::shared_ptr<JavaObject> AndroidBridge::GetInstance(const std::string& className) {
  const PlatformVendors& vendors = Vendors();
  const auto found = vendors.javaClasses.find(className);
  return found == vendors.javaClasses.end() ? nullptr : found->second();
}

// An object that is gone by then gets nothing.
void AndroidBridge::SendMessage(const std::string& objectName, const std::string& method,
                                const std::string& text) {
  // Copies the three strings, because the task runs after this call has returned. The receiver is
  // looked up only then.
  MainThreadQueue::Current()->Post([objectName, method, text] {
    if (const Handle<SceneObject> receiver = SceneObject::FindInScene(objectName)) {
      receiver->SendMessage(method, text);
    }
  });
}

}  // namespace velmo
