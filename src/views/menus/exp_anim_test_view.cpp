/*
 * A test page that starts three things at once from three typed names and remembers the names for
 * the next visit. Buttons and keys share the same steps: a table of camera presets, and OnStartBtn
 * for playing. Showing the page takes over the gaze and the camera; hiding it gives the automatic
 * camera back, and the return button restores the gaze.
 */
#include "views/menus/exp_anim_test_view.h"

#include "character/assembly/character_manager.h"
#include "character/camera/camera_manager.h"
#include "core/player_utility.h"
#include "core/sound/sounds.h"
#include "data/config/texts.h"
#include "engine/animation/animator.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/ui.h"
#include "views/common/camera_buttons.h"
#include "views/common/coach_choice.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using namespace GlobalDefine;

// The camera looks along the same heading in every preset, so only height, pitch and distance
// differ.
struct Preset {
  const char* button;
  Key shortcut;
  float height;
  float pitch;
  float distance;
};

// The first entry is also the view the page opens with.
constexpr Preset kPresets[] = {
    {"NormalCameraBtn", Key::Q, 1.65f, 5, -2.66f},
    {"BodyCameraBtn", Key::W, 1.3f, 15, -3.5f},
    {"FaceCameraBtn", Key::E, 1.85f, 5, -1.5f},
};

// Each input, and the key under which it is remembered.
constexpr std::pair<const char*, const char*> kInputs[] = {
    {"AnimInput", kKeyLastAnimName}, {"ExpInput", kKeyLastExpName}, {"CvInput", kKeyLastCvName}};

void GlideTo(const Preset& preset) {
  CameraManager::instance()->Change(0, preset.height, 0, preset.pitch, 180, 0, preset.distance);
  ViewCommonElement::RotateOnArrival();
}

// Keys count in a debug build on a desktop, and not while a control has the focus: otherwise
// typing a "q" into a name would also move the camera.
bool TakesShortcuts() {
  return Engine::Current().Settings().debugBuild && CurrentHost().Kind() == Platform::Desktop &&
         !Ui().Focus();
}

}  // namespace

void ExpAnimTestView::BeginShowView(const ViewArgs& args) {
  ViewBase::BeginShowView(args);
  PlayMusic(kFrontBgm);
  GlideTo(kPresets[0]);
  for (const auto& [input, key] : kInputs)
    RequireNamed<TextInput>(Object(), input).SetText(PlayerUtility::GetString(key));
  // Whoever opens the page has built the coach, unless it is opened from a script.
  CharacterManager& coach = *CharacterManager::instance();
  coach.ShowFrontCoach();
  coach.SetGaze(false, false);
}

// A turn still waiting for the camera to arrive must be cancelled, or it would start after the
// page is gone.
void ExpAnimTestView::HideView() {
  ViewBase::HideView();
  CameraManager::instance()->OpenCloseAutoCamera(true);
  ViewCommonElement::CancelRotateOnArrival();
}

void ExpAnimTestView::BindUIEventListeners() {
  // Silent, because OnStartBtn plays the click itself and so sounds the same from the space bar.
  OnTap(
      "StartBtn", [this] { OnStartBtn(); }, Click::Silent);
  // The reference in the callback stays valid, since the presets are constants that outlive the
  // page.
  for (const Preset& preset : kPresets) OnTap(preset.button, [&preset] { GlideTo(preset); });
  OnTap("RetrunBtn", [] {
    CharacterManager::instance()->SetGaze(CharacterManager::PrefersHeadLook(), true);
    ShowView(ViewType::MainView);
  });
}

void ExpAnimTestView::OnUpdate() {
  if (!TakesShortcuts()) return;
  // One action for each frame: the space bar comes before the presets, and among these the first
  // in the table wins.
  if (Input().WentDown(Key::Space)) return OnStartBtn();
  for (const Preset& preset : kPresets) {
    if (!Input().WentDown(preset.shortcut)) continue;
    PlayBtnClickSound();
    return GlideTo(preset);
  }
}

// The names are typed, but the resource store lets no path out of its folder.
void ExpAnimTestView::OnStartBtn() {
  // Reads the field at the moment of the call, so playing and remembering both use what stands
  // there now.
  const auto typed = [this](const char* input) { return RequireNamed<TextInput>(Object(), input).Text(); };
  CharacterManager& coach = *CharacterManager::instance();
  coach.CoachAnimator().Play(typed("AnimInput"), 0);
  coach.PlayExpAnimation(typed("ExpInput"));
  PlayCv(kKeyCv(kFrontMode.UsingCoachId(), typed("CvInput")));
  // Under the keys from which BeginShowView fills the inputs.
  for (const auto& [input, key] : kInputs) PlayerUtility::SetString(key, typed(input));
  PlayBtnClickSound();
}

}  // namespace velmo
