#pragma once

#include <string>
#include <string_view>

#include "core/preference_keys.h"

// The one way to the player's settings and progress. A key that is missing, or holds another type, reads as
// the caller's default.
namespace velmo::PlayerUtility {

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
bool GetBool(std::string_view key, bool defaultValue = false);
std::string GetString(std::string_view key, std::string_view defaultValue = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetBool(std::string_view key, bool value);
void SetString(std::string_view key, std::string_view value);
// A missing key counts as 0.
inline void AddInt(std::string_view key, int amount) { SetInt(key, GetInt(key) + amount); }

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace velmo::PlayerUtility
