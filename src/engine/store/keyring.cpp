/*
 * Looks up and stores secrets through libsecret, with blocking calls made on a thread of their own
 * while the caller waits for a limited time. Find and Keep both hand their call to Ask, which
 * makes it only once IsUnlocked has found the default collection open. A lock, a failure or a late
 * answer all come out as an empty result or false.
 */
#include "engine/store/keyring.h"

#include <libsecret/secret.h>

#include <future>
#include <thread>

namespace velmo::Keyring {
namespace {

constexpr std::chrono::seconds kPatience{1};
const SecretSchema kSchema{"fit.velmo.Key", SECRET_SCHEMA_NONE, {{"owner", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

template <class T>
using Owned = std::unique_ptr<T, decltype([](void* object) { g_object_unref(object); })>;

bool IsUnlocked(GCancellable* cancel) {
  const Owned<SecretService> service(secret_service_get_sync(SECRET_SERVICE_NONE, cancel, nullptr));
  if (!service) return false;
  const Owned<SecretCollection> collection(secret_collection_for_alias_sync(
      service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, cancel, nullptr));
  return collection && !secret_collection_get_locked(collection.get());
}

// Not every wait on the message bus can be cancelled, so the call runs on a thread that can be left behind.
template <class Result, class Call>
Result Ask(Call call) {
  // Shared, because the detached thread may still use it after the caller has given up and
  // returned.
  const std::shared_ptr<GCancellable> cancel(g_cancellable_new(), g_object_unref);
  std::packaged_task<Result()> task([=] { return IsUnlocked(cancel.get()) ? call(cancel.get()) : Result(); });
  // Unlike a future from std::async, this one does not block when destroyed, so giving up does end
  // the wait.
  std::future<Result> answer = task.get_future();
  std::thread(std::move(task)).detach();
  if (answer.wait_for(kPatience) == std::future_status::ready) return answer.get();
  g_cancellable_cancel(cancel.get());
  return Result();
}

}  // namespace

std::optional<std::string> Find(const std::string& owner) {
  // The owner is captured by value: the thread can outlive the caller's string.
  return Ask<std::optional<std::string>>([=](GCancellable* cancel) {
    const std::unique_ptr<char, void (*)(char*)> secret(
        secret_password_lookup_sync(&kSchema, cancel, nullptr, "owner", owner.c_str(), nullptr),
        secret_password_free);
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
  });
}

bool Keep(const std::string& owner, const std::string& secret) {
  return Ask<bool>([=](GCancellable* cancel) -> bool {
    return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Velmo Fit", secret.c_str(),
                                      cancel, nullptr, "owner", owner.c_str(), nullptr);
  });
}

}  // namespace velmo::Keyring
