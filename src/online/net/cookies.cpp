/*
 * Converts between cookie lists and header lines, escaping values on the way out and unescaping
 * them on the way in.
 */
#include "online/net/cookies.h"

#include <strings.h>

#include <algorithm>

namespace velmo::OndraCookies {
namespace {

// For blank text both searches give npos: the first is capped at the size, the second wraps to 0,
// and the result is empty.
std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  return text.substr(0, text.find_last_not_of(" \t") + 1);
}

std::string_view Unquoted(std::string_view text) {
  // The size check keeps a lone quote from counting as both ends.
  const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
  return quoted ? text.substr(1, text.size() - 2) : text;
}

void AddEntry(std::string& line, std::string_view entry) {
  line.append(line.empty() ? "" : "; ").append(entry);
}

}  // namespace

std::string GetCookieRequestHeader(const Cookies& cookies) {
  std::string line;
  for (const auto& [name, value] : cookies) AddEntry(line, name + "=" + EscapeUrl(value));
  return line;
}

Cookies ParseCookies(std::string_view line) {
  Cookies cookies;
  while (!line.empty()) {
    const std::string_view entry = line.substr(0, line.find(';'));
    // The last entry has no semicolon to skip, hence the cap.
    line.remove_prefix(std::min(entry.size() + 1, line.size()));
    const std::size_t mark = entry.find('=');
    const std::string_view name = Trimmed(entry.substr(0, mark));
    if (mark == entry.npos || std::ranges::count(cookies, name, &Cookies::value_type::first) > 0) continue;
    // Quotes go before unescaping, so that an escaped quote at either end of the value survives.
    cookies.emplace_back(name, UnescapeUrl(Unquoted(Trimmed(entry.substr(mark + 1)))));
  }
  return cookies;
}

std::string GetRawCookieString(const WebRequest::Headers& responseHeaders) {
  std::string line;
  for (const auto& [name, value] : responseHeaders) {
    // Attributes after the first semicolon, such as Path, are dropped; the value stays escaped as
    // it came.
    if (strcasecmp(name.c_str(), "Set-Cookie") == 0)
      AddEntry(line, Trimmed(value.substr(0, value.find(';'))));
  }
  return line;
}

}  // namespace velmo::OndraCookies
