/*
 * Loads the label file of the stored language into a map and answers lookups from it. The first
 * GetString loads the file by itself, but a later change of language needs a call of LoadLanguage.
 * GetString returns nothing for an unknown key, while Localized fails.
 */
#include "core/text/localization_mgr.h"

#include "core/player_utility.h"
#include "core/resources_manager.h"
#include "core/utility/string_utility.h"
#include "engine/base/error.h"

namespace velmo {

void LocalizationMgr::LoadLanguage() {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Set even if the file turns out to be missing, so that later lookups do not try to load it each
  // time.
  m_isInit = true;
  m_languageDic.clear();
  const auto file = ResourcesManager::instance().LoadExpected<TextResource>(IsEnglish() ? "UILabel/zh_EN"
                                                                                        : "UILabel/zh_CN");
  if (!file) return;

  std::string_view rest = file->text;
  if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
  while (!rest.empty()) {
    const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
    AddLine(line);
    // Drops the line and the one character that ended it. "\r\n" thus yields an extra empty line,
    // which AddLine ignores. On the last line min keeps the cut within the text.
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
  }
}

// The key ends at the last "=" that has something after it.
void LocalizationMgr::AddLine(std::string_view line) {
  // The last character is left out of the search, so "a=b=" splits into the key "a" and the text
  // "b=". For an empty line size() - 1 wraps round, and substr still gives an empty view.
  const std::size_t equals = line.substr(0, line.size() - 1).rfind('=');
  if (equals == 0 || equals == std::string_view::npos) return;
  m_languageDic[std::string(line.substr(0, equals))] =
      StringUtility::ReplaceAll(std::string(line.substr(equals + 1)), "\\n", "\n");
}

std::optional<std::string> LocalizationMgr::GetString(std::string_view key) {
  if (!m_isInit) LoadLanguage();
  const auto found = m_languageDic.find(key);
  return found == m_languageDic.end() ? std::nullopt : std::optional(found->second);
}

bool IsEnglish() { return PlayerUtility::GetInt(GlobalDefine::kLanguageKey) == 1; }

std::string Localized(std::string_view key) {
  std::optional<std::string> text = LocalizationMgr::Instance().GetString(key);
  if (!text) Fail("the label file has no text for \"{}\"", key);
  return std::move(*text);
}

}  // namespace velmo
