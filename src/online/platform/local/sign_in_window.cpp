#include "online/platform/local/sign_in_window.h"

#include <utility>

#include "core/resources_manager.h"
#include "core/sound/sounds.h"
#include "core/text/localization_mgr.h"
#include "engine/scene/named.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui.h"

namespace velmo {
namespace {

struct Open {
  Handle<SignInWindow> window;
};

}  // namespace

void SignInWindow::Open(const std::string& platform, std::function<void(bool confirmed)> answer) {
  if (const Handle<SignInWindow> earlier = Service<struct Open>().window) earlier->Close(false);
  SceneObject& object = ResourcesManager::instance().InstantiateGameObject("Prefabs/Platform/PlatformSignIn",
                                                                           Ui().Root()->Object());
  object.Get<Tween>()->PlayForward();
  SignInWindow& window = object.Add<SignInWindow>();
  window.m_answer = std::move(answer);
  Service<struct Open>().window = &window;

  for (const char* part : {"Badge", "Title", "Content"}) {
    RequireNamed<Label>(object, part + std::string("Label"))
        .SetText(Localized("Platform." + platform + "." + part));
  }
  for (const auto& [button, confirmed] :
       {std::pair{"PlatformConfirmBtn", true}, {"PlatformCancelBtn", false}}) {
    RequireNamed<Control>(object, button).onClick = [&window, confirmed] {
      PlaySound(GlobalDefine::kButtonClick);
      window.Close(confirmed);
    };
  }
}

void SignInWindow::Close(bool confirmed) {
  Service<struct Open>().window = {};
  Object().Destroy();
  if (const auto answer = std::exchange(m_answer, nullptr)) answer(confirmed);
}

}  // namespace velmo
