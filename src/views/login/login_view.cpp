/*
 * The account form reads its two fields afresh on each tap and checks them before anything is
 * sent. Registration saves the pair at once and goes to the server directly, with the reply turned
 * into a toast. Logging in asks for consent first, then takes the path through HandOver that the
 * other login pages share. The saved pair fills the fields whenever the page is shown.
 */
#include "views/login/login_view.h"

#include "core/debuger.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/sprite.h"
#include "online/net/network_updater.h"
#include "online/platform/saved_login.h"
#include "online/platform/sdk_mgr.h"
#include "views/common/toast.h"

namespace velmo {
namespace {

// In UTF-16 code units, for the name and the password alike.
constexpr std::size_t kShortest = 6;

// As the server counts them: in UTF-16 code units.
std::size_t Length(std::string_view text) {
  std::size_t units = 0;
  for (const char byte : text) {
    const auto lead = static_cast<unsigned char>(byte);
    // Continuation bytes (10xxxxxx) add nothing, so each character counts once, at its lead byte.
    // A lead of 0xF0 or more starts a four-byte character, which UTF-16 writes as a surrogate
    // pair, hence 2. Two Chinese characters and "12" are 8 bytes but 4 units, too short for
    // kShortest.
    if ((lead & 0xC0) != 0x80) units += lead >= 0xF0 ? 2 : 1;
  }
  return units;
}

// A free function that touches no page, so the reply may come after the form has closed. States
// other than 0 to 3 pass without a message.
void OnRegisterReply(int state) {
  switch (state) {
    case 0:
      Debuger::LogError("0帐号已注册成功");
      return LoginView::RegisterSuccess();
    case 1:
      Debuger::LogError("1帐号已注册");
      return Toast(110);
    case 2:
      Debuger::LogError("2密码长度不对,小于6位");
      return Toast(111);
    case 3:
      Debuger::LogError("3帐号ID位数不足,为空");
      return Toast(112);
    default:
      return;
  }
}

}  // namespace

void LoginView::BeginShowView(const ViewArgs& args) {
  ConsentPage::BeginShowView(args);
  RequireNamed<TextInput>(Object(), "PassWordInput").SetText(SavedLogin::PassWord());
  RequireNamed<TextInput>(Object(), "UserNameInput").SetText(SavedLogin::UserName());
}

void LoginView::BindUIEventListeners() {
  ConsentPage::BindUIEventListeners();
  OnTap("RegisterBtn", [this] { OnRegisterBtn(); });
  OnTap("LoginBtn", [this] { OnLoginBtn(); });
  OnTap("HideOrShowBtn", [this] { OnHideOrShowBtn(); });
  OnTap("ReturnBtn", [] { SDKMgr::Instance().ShowLoginView(); });
}

void LoginView::OnRegisterBtn() {
  const std::string name = RequireNamed<TextInput>(Object(), "UserNameInput").Text();
  const std::string password = RequireNamed<TextInput>(Object(), "PassWordInput").Text();
  // Empty fields are caught before short ones, because they have a message of their own.
  if (name.empty() || password.empty()) return Toast(108);
  if (Length(name) < kShortest || Length(password) < kShortest) return Toast(109);

  // Without a login state, so that a registration that fails never leads to a quick login.
  SavedLogin::SetUserName(name);
  // Saved before the reply is known, so the form comes back filled in even when the registration
  // fails.
  SavedLogin::SetPassWord(password);
  NetworkUpdater::instance()->HttpReqRegisterUser(name, password, kPlaceholderPhone,
                                                  static_cast<int>(LoginType::AccountPassword),
                                                  OnRegisterReply, [] { Toast(ASdkControl::kNoAnswerText); });
}

void LoginView::OnLoginBtn() {
  // Consent comes before the fields are looked at, so a player who has not agreed sees that toast
  // first.
  if (!CheckAgreeKey()) return;
  const std::string name = RequireNamed<TextInput>(Object(), "UserNameInput").Text();
  const std::string password = RequireNamed<TextInput>(Object(), "PassWordInput").Text();
  if (name.empty() || password.empty()) return Toast(115);
  // Uses what was typed, not the saved pair as SavedLoginInfo does. The name goes in a second time
  // where the saved login passes an empty string.
  HandOver(LoginInfo::Create(static_cast<int>(LoginType::AccountPassword), name, password, name,
                             kPlaceholderPhone));
}

void LoginView::OnHideOrShowBtn() {
  TextInput& field = RequireNamed<TextInput>(Object(), "PassWordInput");
  field.password = !field.password;
  // The eye follows the field's new state, so the two cannot drift apart.
  RequireNamed<Sprite>(Object().Require("HideOrShowBtn"), "Eye")
      .SetName(field.password ? "hide_password" : "show_password");
}

void LoginView::RegisterSuccess() { Toast(113); }

void LoginView::UserNameRepeat() { Toast(114); }

}  // namespace velmo
