/*
 * Splits marked-up text into plain text and runs of style. The reader goes from left to right,
 * copying text byte by byte and adding a run at the current end of the plain text for each tag it
 * knows. Runs are therefore sorted by where they begin, which RunAt needs for its search.
 */
#include "engine/ui/text/markup.h"

#include <algorithm>

namespace velmo {
namespace {

class MarkupReader {
 public:
  StyledText Read(std::string_view text) {
    while (!text.empty()) {
      const std::size_t close = text.front() == '[' ? text.find(']') : std::string_view::npos;
      const bool isTag = close != std::string_view::npos && ReadTag(text.substr(1, close - 1));
      if (!isTag) m_styled.plain += text.front();
      // Of an unknown tag only the bracket is copied, so "[[-]" gives "[" and then still obeys
      // "[-]".
      text.remove_prefix(isTag ? close + 1 : 1);
    }
    return std::move(m_styled);
  }

 private:
  bool ReadTag(std::string_view tag) {
    constexpr std::string_view kLink = "url=";
    if (tag.size() == 6 && tag.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos) {
      m_colors.push_back(ParseColor("#" + std::string(tag)));
    } else if (tag == "-") {
      // Colours nest, so this returns to the enclosing one; links do not.
      if (!m_colors.empty()) m_colors.pop_back();
    } else if (tag.starts_with(kLink)) {
      m_link = tag.substr(kLink.size());
    } else if (tag == "/url") {
      m_link.clear();
    } else {
      return false;
    }
    m_styled.runs.push_back({.begin = m_styled.plain.size(), .link = m_link});
    if (!m_colors.empty()) m_styled.runs.back().color = m_colors.back();
    return true;
  }

  StyledText m_styled;
  std::vector<Color> m_colors;
  std::string m_link;
};

}  // namespace

const StyledText::Run& StyledText::RunAt(std::size_t byte) const {
  // Needs a run that begins at 0, as the first does. Of runs that begin at the same byte, the last
  // wins.
  return *std::prev(std::ranges::upper_bound(runs, byte, {}, &Run::begin));
}

StyledText ParseMarkup(std::string_view text) { return MarkupReader().Read(text); }

}  // namespace velmo
