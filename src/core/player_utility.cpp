/*
 * Passes typed reads and writes straight on to the shared preference store. Nothing is cached
 * here, so each read asks the store again.
 */
#include "core/player_utility.h"

#include "engine/store/preferences.h"

namespace velmo::PlayerUtility {

// The default's type decides the type asked for, so a value written by SetFloat reads here as the
// default.
int GetInt(std::string_view key, int defaultValue) { return Preferences().Get(key, defaultValue); }
float GetFloat(std::string_view key, float defaultValue) { return Preferences().Get(key, defaultValue); }
bool GetBool(std::string_view key, bool defaultValue) { return Preferences().Get(key, defaultValue); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
  // Made a std::string to ask for the same type that SetString stores.
  return Preferences().Get(key, std::string(defaultValue));
}

void SetInt(std::string_view key, int value) { Preferences().Set(key, value); }
void SetFloat(std::string_view key, float value) { Preferences().Set(key, value); }
void SetBool(std::string_view key, bool value) { Preferences().Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Preferences().Set(key, std::string(value)); }

// True for a value of any type, so a typed getter may still return its default.
bool HasKey(std::string_view key) { return Preferences().Find(key) != nullptr; }
void DeleteKey(std::string_view key) { Preferences().Delete(key); }
void DeleteAll() { Preferences().DeleteAll(); }

}  // namespace velmo::PlayerUtility
