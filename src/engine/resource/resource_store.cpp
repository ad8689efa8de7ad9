/*
 * Loads resources by kind and path, and shares each one that decodes. Load does all the work on
 * the calling thread; Begin, IsDone and Finish spread it, reading and perhaps decoding on another
 * thread before Finish stores the result and ends in Load.
 */
#include "engine/resource/resource_store.h"

#include <future>

#include "engine/base/error.h"
#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host/time.h"

namespace velmo {
namespace {

ResourceFile Read(const std::string& folder, std::string_view path, std::string_view extension) {
  std::optional<std::string> bytes = ReadFile(fmt::format("{}/{}{}", folder, path, extension));
  if (!bytes) Fail("the file cannot be read");
  return {std::string(path), extension, std::move(*bytes)};
}

}  // namespace

struct ResourceStore::Pending {
  const Kind* kind;
  std::string path;
  std::uint64_t frame;                         // in which it was begun
  // It comes from std::async, so destroying it waits for the thread to end.
  std::future<std::shared_ptr<void>> decoded;  // not valid when there was nothing to do in the background
};

ResourceStore& Resources() { return Service<ResourceStore>(); }

ResourceStore::ResourceStore() : m_folder(Engine::Current().Settings().resourceFolder) {}

void ResourceStore::FailOnMissing(std::string_view path) {
  Fail("the resource {} is missing or broken", path);
}

// The first extension that has a file wins. The result is a view into the kind's own list, and is
// empty when nothing is found.
std::string_view ResourceStore::Locate(const Kind& kind, std::string_view path) const {
  if (!StaysInFolder(path)) return {};
  for (const std::string_view extension : kind.extensions) {
    if (FileExists(fmt::format("{}/{}{}", m_folder, path, extension))) return extension;
  }
  return {};
}

std::shared_ptr<void> ResourceStore::Load(const Kind& kind, std::string_view path) {
  auto& loaded = m_loaded[&kind];
  if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
  const std::string_view extension = Locate(kind, path);
  // A miss is not remembered, and neither is a failed decode below, so the next call tries again.
  if (extension.empty()) return nullptr;

  const std::string file = fmt::format("{}{}", path, extension);
  // Decoding may call Load for other resources. If that leads back to this file, its name is still
  // in the set, and the failure goes to the Load around this one.
  if (!m_decoding.insert(file).second) Fail("{} includes itself", file);
  std::shared_ptr<void> resource;
  try {
    resource = kind.decode(Read(m_folder, path, extension));
    loaded.emplace(path, resource);
  } catch (const std::exception& error) {
    Log::Error("{}: {}", file, error.what());
  }
  m_decoding.erase(file);
  return resource;
}

std::shared_ptr<ResourceStore::Pending> ResourceStore::Begin(const Kind& kind, std::string_view path) {
  auto pending = std::make_shared<Pending>(&kind, std::string(path), Time::Frame());
  const std::string_view extension = Locate(kind, path);
  if (extension.empty() || m_loaded[&kind].contains(path)) return pending;

  // A failure here is left for Finish to meet again and report. What must be decoded on the main thread is at
  // least brought in from the disk.
  pending->decoded =
      std::async(std::launch::async, [&kind, folder = m_folder, path = pending->path, extension] {
        try {
          const ResourceFile file = Read(folder, path, extension);
          // The kind is held by reference and must outlive the task; folder and path are copies.
          return kind.decodesOnAnyThread ? kind.decode(file) : nullptr;
        } catch (const std::exception&) {
          return std::shared_ptr<void>();
        }
      });
  return pending;
}

bool ResourceStore::IsDone(const Pending& pending) {
  if (!pending.decoded.valid()) return true;
  // Begun in frame 7, it is done from frame 8 on, whether or not the thread has ended; Finish then
  // waits for it.
  if (Engine::Current().Settings().loadsTakeOneFrame) return Time::Frame() > pending.frame;
  return pending.decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<void> ResourceStore::Finish(Pending& pending) {
  if (auto resource = pending.decoded.valid() ? pending.decoded.get() : nullptr) {
    // If the same path was loaded meanwhile, emplace leaves that one in place, and Load returns it
    // to everyone.
    m_loaded[pending.kind].emplace(pending.path, std::move(resource));
  }
  return Load(*pending.kind, pending.path);
}

}  // namespace velmo
