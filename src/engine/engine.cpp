/*
 * Sets up a game's services, drives its frames and takes it down again. Services are looked up in
 * the set that is current, so the constructor installs its own first and the destructor puts the
 * outer one back last. RunFrame takes input, runs the scene's phases and the routines in a fixed
 * order, and draws in between.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/base/file.h"
#include "engine/component_types.h"
#include "engine/host/host.h"
#include "engine/host/main_thread_queue.h"
#include "engine/host/time.h"
#include "engine/host/web_request.h"
#include "engine/input/input.h"
#include "engine/input/motion.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/template.h"
#include "engine/store/preferences.h"
#include "engine/ui/ui.h"

namespace velmo {

Host& CurrentHost() { return Engine::Current().m_host; }

Engine& Engine::Current() { return *Service<Engine*>(); }

// m_services is declared before m_outerServices, so it is already built when it is made current
// here.
Engine::Engine(Host& host, EngineSettings settings)
    : m_host(host), m_settings(std::move(settings)), m_outerServices(Services::MakeCurrent(&m_services)) {
  // Comes before the other setup, because Current and CurrentHost work only once this is stored.
  Service<Engine*>() = this;
  Time::SetScale(1);  // starts the clocks
  AddEngineComponents(Service<ComponentTypes>());
  Service<Graphics>().SetOverlay([](DrawList& list) { Ui().Paint(list); });
}

Engine::~Engine() {
  Service<Scene>().AnnounceQuit();
  Service<Scene>().DestroyAll();
  // Cleared while still current, so a lookup during the teardown does not land in the outer set.
  m_services.Clear();
  Services::MakeCurrent(m_outerServices);
}

void Engine::RunFrame() {
  Scene& scene = Service<Scene>();
  Scheduler& routines = Service<Scheduler>();

  TakeInput();
  // Runs before Update, so the game sees results from other threads in the same frame.
  MainThreadQueue::Current()->Drain(m_host.SecondsToAwaitWeb(0));
  WebRequest::AdvanceAll();
  scene.RunStarts();
  scene.Run(Phase::Update);
  routines.ResumeAfterUpdates();
  scene.Run(Phase::Animate);
  // After Animate and before drawing, so its changes to a pose show in this frame.
  scene.Run(Phase::LateUpdate);
  Service<Graphics>().DrawFrame();
  routines.ResumeAtEndOfFrame();
  scene.DestroyDoomed();
}

void Engine::TakeInput() {
  // AwaitFrame appends, so last frame's events have to go first.
  m_events.clear();
  m_host.AwaitFrame(m_events);
  // Read after the wait, and before the audio advances by the new delta.
  Time::BeginFrame(m_host.MonotonicSeconds());
  Service<Audio>().Advance(Time::RealDelta());
  Service<InputState>().BeginFrame(m_events);
  Service<DeviceMotion>().BeginFrame(Input());
  for (const HostEvent& event : m_events) {
    if (const auto* pause = std::get_if<PauseEvent>(&event)) SetPaused(pause->paused);
    if (std::holds_alternative<QuitEvent>(event)) Quit();
  }
  Ui().TakeInput(m_events);
}

void Engine::SetPaused(bool paused) {
  Service<Audio>().paused = paused;
  Service<Scene>().AnnouncePause(paused);
  // A paused Android app can be killed without further notice.
  if (paused) Preferences().Flush();
}

}  // namespace velmo
