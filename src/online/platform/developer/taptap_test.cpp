/*
 * Wires three buttons to the login, token check and logout of TaptapMgr, and writes the outcomes
 * of the first two on labels. OnStart creates the control before a button can use it. Buttons and
 * labels are optional: a missing one is passed over.
 */
#include "online/platform/developer/taptap_test.h"

#include "core/debuger.h"
#include "engine/scene/named.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/label.h"
#include "online/platform/developer/taptap_const.h"
#include "online/platform/taptap_mgr.h"

namespace velmo {
namespace {

void Show(const Handle<Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void TaptapTest::OnStart() {
  TaptapMgr::Instance().CreateControl(true);
  m_resultLabel = FindNamed<Label>(Object(), "ResultLabel");
  m_checkLabel = FindNamed<Label>(Object(), "CheckLabel");
  // The first pair is spelt out because its type decides that of the other two.
  for (const auto& [name, click] : {std::pair{"LoginBtn", &TaptapTest::OnLoginClick},
                                    {"CheckBtn", &TaptapTest::OnCheckClick},
                                    {"LogoutBtn", &TaptapTest::OnLogoutClick}}) {
    if (const Handle<Control> button = FindNamed<Control>(Object(), name))
      button->onClick = [this, click] { (this->*click)(); };
  }
}

void TaptapTest::OnLoginClick() {
  // The callbacks hold the label's handle and not this component, so a late answer needs only the
  // test in Show.
  TaptapMgr::Instance().OnLogin(
      [label = m_resultLabel](const std::string& openId) { Show(label, "登录成功，OpenID=" + openId); },
      [label = m_resultLabel] { Show(label, "登录失败！！！"); });
}

void TaptapTest::OnCheckClick() {
  const ATaptapControl* control = TaptapMgr::Instance().control.get();
  // Without a control or a token the check fails at once and no request is sent.
  if (!control || !control->Token) return Show(m_checkLabel, "效验失败");
  StartRoutine(
      TaptapConst::CheckProfile(*control->Token, [label = m_checkLabel](bool ok, const std::string& text) {
        Debuger::Log(ok ? "效验成功" : "效验失败");
        Debuger::Log("result={}", text);
        Show(label, (ok ? "效验成功\n" : "效验失败\n") + text);
      }));
}

void TaptapTest::OnLogoutClick() { TaptapMgr::Instance().OnLoginOut(); }

}  // namespace velmo
