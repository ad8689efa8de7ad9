#pragma once

// Tell the player, in a toast, why the login server said no. A state that they do not know shows nothing.
namespace velmo::ViewCommonElement {

void ShowLoginErrorCode(int state);
void OnRegisterErrorCode(int state);
void LoginFail();
void OnXiaoMiLogin();

}  // namespace velmo::ViewCommonElement
