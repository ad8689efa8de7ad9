#pragma once

#include <string>

#include "online/platform/login_info.h"

// The credentials of the last successful login, in the preferences. The password rests there encrypted under
// the protected key store; an entry that an earlier build left in the clear is still read, and is written
// back protected on the next save. Main thread only.
namespace velmo::SavedLogin {

// "LoginState" alone says whether a login is saved.
bool Exists();
std::string UserName();
// Clear text, for a login request or a page's field; empty when there is none or it cannot be read.
std::string PassWord();
// -1 when no login is saved.
int Type();

void SetUserName(const std::string& name);
void SetPassWord(const std::string& password);
// All three keys.
void Save(const LoginInfo& info);
void Clear();

}  // namespace velmo::SavedLogin
