#pragma once

#include <fmt/core.h>

#include <map>
#include <optional>
#include <string>

#include "core/singleton.h"

namespace velmo {

// The fixed texts of templates, by key, in the player's language.
class LocalizationMgr : public Singleton<LocalizationMgr> {
 public:
  // Reads the texts again, for the language now stored.
  void LoadLanguage();

  // Nothing when the key has no text.
  std::optional<std::string> GetString(std::string_view key);

  // With "{0}", "{1}" and so on filled in.
  template <class First, class... Rest>
  std::optional<std::string> GetString(std::string_view key, const First& first, const Rest&... rest) {
    const std::optional<std::string> text = GetString(key);
    return text ? fmt::format(fmt::runtime(*text), first, rest...) : text;
  }

 private:
  void AddLine(std::string_view line);

  std::map<std::string, std::string, std::less<>> m_languageDic;
  bool m_isInit = false;
};

bool IsEnglish();

// For texts that code puts together. A key without a text is a fault in the content: it fails.
std::string Localized(std::string_view key);

template <class First, class... Rest>
std::string Localized(std::string_view key, const First& first, const Rest&... rest) {
  return fmt::format(fmt::runtime(Localized(key)), first, rest...);
}

}  // namespace velmo
