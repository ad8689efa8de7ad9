#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace velmo {

struct ResourceFile {
  std::string path;  // as it was asked for, without extension
  std::string_view extension;
  std::string bytes;

  // The last name of the path.
  std::string Name() const { return path.substr(path.rfind('/') + 1); }
};

// What the store can load. Decode throws on a broken file. If it touches no service, the type also declares
// `static constexpr bool kDecodesOnAnyThread = true`, and a background load decodes it off the main thread.
template <class T>
concept Resource = requires(const ResourceFile& file) {
  std::span<const std::string_view>(T::kExtensions);
  { T::Decode(file) } -> std::convertible_to<std::shared_ptr<T>>;
};

struct TextResource {
  static constexpr std::string_view kExtensions[] = {".json", ".txt", ".glsl"};
  static constexpr bool kDecodesOnAnyThread = true;
  static std::shared_ptr<TextResource> Decode(const ResourceFile& file) {
    return std::make_shared<TextResource>(file.bytes);
  }

  std::string text;
};

template <class T>
class ResourceRequest;

// The packaged content, by path without extension. A resource is loaded once, shared, and kept until it is
// released. A path that would leave the store finds nothing. Main thread only.
class ResourceStore {
 public:
  ResourceStore();

  // Null when there is no such file, silently; or when it is broken, with an error that names it.
  template <Resource T>
  std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(kKind<T>, path));
  }

  // Fails instead of returning null.
  template <Resource T>
  std::shared_ptr<T> Require(std::string_view path) {
    std::shared_ptr<T> resource = Load<T>(path);
    if (!resource) FailOnMissing(path);
    return resource;
  }

  template <Resource T>
  ResourceRequest<T> LoadInBackground(std::string_view path) {
    return ResourceRequest<T>(Begin(kKind<T>, path));
  }

  template <Resource T>
  bool Exists(std::string_view path) const {
    return !Locate(kKind<T>, path).empty();
  }

  // Those who hold the resource keep it; the next load reads the file again.
  template <Resource T>
  void Release(std::string_view path) {
    m_loaded[&kKind<T>].erase(std::string(path));
  }

 private:
  template <class>
  friend class ResourceRequest;
  struct Pending;
  struct Kind {
    std::span<const std::string_view> extensions;
    std::shared_ptr<void> (*decode)(const ResourceFile&);
    bool decodesOnAnyThread;
  };

  template <class T>
  static constexpr Kind kKind{
      T::kExtensions, [](const ResourceFile& file) -> std::shared_ptr<void> { return T::Decode(file); },
      requires {T::kDecodesOnAnyThread;
}
};  // namespace velmo

[[noreturn]] static void FailOnMissing(std::string_view path);
// The extension under which the resource is stored, or an empty one.
std::string_view Locate(const Kind& kind, std::string_view path) const;
std::shared_ptr<void> Load(const Kind& kind, std::string_view path);
std::shared_ptr<Pending> Begin(const Kind& kind, std::string_view path);
static bool IsDone(const Pending& pending);
std::shared_ptr<void> Finish(Pending& pending);

std::string m_folder;
std::map<const Kind*, std::map<std::string, std::shared_ptr<void>, std::less<>>> m_loaded;
std::set<std::string> m_decoding;
}
;

ResourceStore& Resources();

template <class T>
class ResourceRequest {
 public:
  bool IsDone() const { return ResourceStore::IsDone(*m_pending); }
  // What Load would give; blocks until the request is done.
  std::shared_ptr<T> Result() const { return std::static_pointer_cast<T>(Resources().Finish(*m_pending)); }

 private:
  friend class ResourceStore;
  explicit ResourceRequest(std::shared_ptr<ResourceStore::Pending> pending) : m_pending(std::move(pending)) {}

  std::shared_ptr<ResourceStore::Pending> m_pending;
};

}  // namespace velmo
