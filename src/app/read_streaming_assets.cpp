#include "app/read_streaming_assets.h"

#include "core/debuger.h"
#include "core/notification.h"
#include "engine/base/file.h"
#include "engine/engine.h"

namespace velmo {
namespace {

// Few enough for the progress bar to be seen moving, and enough not to hold up the launch.
constexpr std::size_t kFilesPerFrame = 4;

// Fails before it touches the earlier copy when the packaged file cannot be read.
void Copy(const std::string& name) {
  const EngineSettings& settings = Engine::Current().Settings();
  const std::string source = settings.packagedFolder + "/" + name;
  const std::optional<std::string> text = ReadFile(source);
  if (!text) Fail("cannot read {}", source);
  ReplaceFile(settings.dataFolder + "/" + name, *text);
  Debuger::Log(name + "保存成功");
}

}  // namespace

Routine ReadStreamingAssets::CopyAll() {
  std::vector<std::string> names = ListFiles(Engine::Current().Settings().packagedFolder);
  std::erase_if(names, [](const std::string& name) { return !name.ends_with(".json"); });
  co_await EndOfFrame();  // by when those who wait for the copy have started
  for (std::size_t i = 0; i < names.size(); ++i) {
    Guarded([&] { Copy(names[i]); });
    if (onProgress) onProgress(static_cast<float>(i) / static_cast<float>(names.size()));
    if (i % kFilesPerFrame == 0) co_await EndOfFrame();
  }
  m_finished = true;
  Notification::Push(LoadStreamEvent::LoadStreamFinish);
}

}  // namespace velmo
