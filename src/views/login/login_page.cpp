/*
 * Login pages give up their taps while a login is under way and take them back when an answer
 * comes to a page that is still current. The consent page builds on this with a toggle that writes
 * each change to the player's preferences. The check before a login reads that stored value and
 * not the control, so the toggle and the two linked texts can both change the answer.
 */
#include "views/login/login_page.h"

#include "character/assembly/character_manager.h"
#include "character/camera/camera_manager.h"
#include "core/player_utility.h"
#include "core/text/localization_mgr.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "online/platform/saved_login.h"
#include "online/platform/sdk_mgr.h"
#include "views/common/toast.h"
#include "views/theme.h"
#include "views/title/first_view.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using GlobalDefine::kAgreeKey;

Toggle& AgreeToggle(const SceneObject& page) { return RequireNamed<Toggle>(page, "tg_agree"); }

std::string Link(const char* target, const std::string& text) {
  return Themed(fmt::format("[FFB24E][url={}]{}[/url][-]", target, text));
}

}  // namespace

void LoginPage::BeginShowView(const ViewArgs& args) {
  ViewBase::BeginShowView(args);
  // The title pose looks out from where the coach stands, who is back when the game is entered.
  CharacterManager::instance()->Hide();
  CameraManager::instance()->Change(FirstView::kTitlePose);
}

// The taps go before the request does, so a second tap cannot start another login. The callback
// holds a handle, not a bare pointer, because the answer may come after the page is gone.
void LoginPage::HandOver(LoginInfo info) {
  UnbindUIEvent();
  SDKMgr::Instance().OnTryLogin(std::move(info), [page = Handle<LoginPage>(*this)](int code) {
    if (page) page->OnLoginCallback(code);
  });
}

LoginInfo LoginPage::SavedLoginInfo(int type) {
  return LoginInfo::Create(type, SavedLogin::UserName(), SavedLogin::PassWord(), "", kPlaceholderPhone);
}

void LoginPage::OnLoginCallback(int) {
  // The code makes no difference here. A page that is no longer current must stay unbound, or it
  // would answer taps from behind the one on show.
  if (ViewManager::instance()->curView() == this) BindUIEvent();
}

void ConsentPage::OnCreate() {
  AgreeToggle(Object()).onChange = [](bool on) { PlayerUtility::SetInt(kAgreeKey, on ? 1 : 0); };
}

// In the language of the moment: a text file's line cannot hold the links.
void ConsentPage::BeginShowView(const ViewArgs& args) {
  LoginPage::BeginShowView(args);
  RequireNamed<Label>(Object(), "lb_xy")
      .SetText(Localized("Login.Agree", Link("ys", Localized("Privacy.Title")),
                         Link("yh", Localized("Agreement.Title"))));
}

void ConsentPage::BindUIEventListeners() {
  OnTap("lb_xy", [this] { OnAgreeLabelBtn(); });
  // Read again at each binding, since the linked texts write the same key while the page lies
  // beneath them.
  AgreeToggle(Object()).SetOn(PlayerUtility::GetInt(kAgreeKey, 0) == 1);
}

bool ConsentPage::CheckAgreeKey() {
  // A missing key reads as 0, so a new player has not agreed.
  if (PlayerUtility::GetInt(kAgreeKey, 0) != 0) return true;
  Toast(Localized("Login.AgreeFirst"));
  return false;
}

void ConsentPage::OnAgreeLabelBtn() {
  // One label carries both links, so the place of the tap decides which text opens; a tap that
  // finds neither opens nothing.
  const std::string link = RequireNamed<Label>(Object(), "lb_xy").LinkAt(Input().MousePosition());
  if (link == "ys") ViewManager::instance()->ShowChildView(ViewType::PrivacyView);
  if (link == "yh") ViewManager::instance()->ShowChildView(ViewType::PrivacyUserView);
}

}  // namespace velmo
