/*
 * Turns the login server's numeric refusals into a log entry and a toast. Explain serves login and
 * registration alike, with a table for each, whose order is the server's numbering.
 */
#include "views/common/login_codes.h"

#include <span>

#include "core/debuger.h"
#include "views/common/toast.h"

namespace velmo::ViewCommonElement {
namespace {

struct Refusal {
  int labelId;
  const char* logged;
};

// Both by state, from 1.
constexpr Refusal kLoginRefusals[] = {
    {121, "1无效邀请码 预留"}, {102, "2服务器正在维护 "}, {122, "3帐号信息错误 "},
    {123, "4Id不存在 "},       {124, "密码少于6位 "},     {125, "6密码错误 "},
};
constexpr Refusal kRegisterRefusals[] = {
    {110, "1帐号已注册"},
    {111, "2密码长度不对,小于6位"},
    {112, "3帐号ID位数不足,为空"},
};

void Explain(std::span<const Refusal> refusals, int state) {
  // States count from 1 and entries from 0: login state 2 reads entry 1 and shows label 102, while
  // 0 or 7 shows nothing.
  if (state < 1 || state > std::ssize(refusals)) return;
  Debuger::LogError(refusals[state - 1].logged);
  Toast(refusals[state - 1].labelId);
}

}  // namespace

void ShowLoginErrorCode(int state) { Explain(kLoginRefusals, state); }
void OnRegisterErrorCode(int state) { Explain(kRegisterRefusals, state); }
void LoginFail() { Toast(126); }

void OnXiaoMiLogin() {
  constexpr char kMessage[] = "需要编写小米登录代码";
  Toast(kMessage);
  Log::Error("{}", kMessage);
}

}  // namespace velmo::ViewCommonElement
