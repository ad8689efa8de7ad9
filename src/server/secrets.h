#pragma once

#include <string>
#include <string_view>

namespace velmo::server::Secrets {

// Once, before any of the others.
void Init();

// Argon2id over 19 MiB in two passes, with the salt and the cost in the text. Both take tens of milliseconds.
std::string HashPassword(std::string_view password);
bool PasswordMatches(const std::string& hash, std::string_view password);

// 128 random bits, and a seal made from them and the initial token.
std::string NewSessionToken(std::string_view initialToken);
// Whether this is the initial token or a session token made with it. A client shows the login server its last
// session token, however stale, when it logs in again.
bool IsKnownClient(std::string_view token, std::string_view initialToken);
std::string HashToken(std::string_view token);

// Takes as long wherever they differ.
bool Same(std::string_view a, std::string_view b);

}  // namespace velmo::server::Secrets
