/*
 * Turns the path of a spoken line into a subtitle and hides it again by a timer. SoundsManager
 * pushes PlaySubtitle as it speaks; the path is then split into voice set and clip name, and
 * SubtitleSource gives the text. One label serves all lines, so a new line first cancels the timer
 * of the one before.
 */
#include "core/text/subtitle_label_manager.h"

#include <charconv>
#include <cmath>

#include "core/debuger.h"
#include "core/notification.h"
#include "core/player_utility.h"
#include "core/utility/string_utility.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/rect.h"

namespace velmo {
namespace {

using StringUtility::ReplaceAll;

constexpr float kLingerMilliseconds = 1000;

struct VoiceLine {
  int voiceSet = 0;
  std::string clipName;
};

// From "CoachRole2/Hello".
std::optional<VoiceLine> ParseVoicePath(const std::string& path) {
  const std::size_t slash = path.find('/');
  if (slash == std::string::npos) return std::nullopt;
  const std::string number = ReplaceAll(path.substr(0, slash), "CoachRole", "");
  // Takes what lies between the first and the second slash. Without a second one the count becomes
  // huge, and substr stops at the end of the path.
  VoiceLine line{.clipName = path.substr(slash + 1, path.find('/', slash + 1) - slash - 1)};
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), line.voiceSet);
  // The number must be used up: "2b" is refused because from_chars stops at the "b". Reading *end
  // is valid at the end too, as a std::string closes with a null character.
  return error == std::errc() && *end == '\0' ? std::optional(line) : std::nullopt;
}

std::string Unescape(const std::string& text) {
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "\\t", "\t"), "\\r", "\r"), "\\n", "\n");
}

}  // namespace

void SubtitleLabelManager::OnAwake() {
  // Keeps the scene's own placement, so that Place can restore it when given null.
  m_usualPlace = SubtitleLabel->GetOrAdd<Rect>().place;
  HideLabel();
}

void SubtitleLabelManager::OnStart() {
  Notification::AddListener(SoundsEvent::PlaySubtitle, {this, &SubtitleLabelManager::PlaySubtitle});
}

void SubtitleLabelManager::PlayText(std::string_view text) {
  SubtitleLabel->SetActive(true);
  SubtitleLabel->Get<Label>()->SetText(text);
}

void SubtitleLabelManager::HideLabel() {
  // Cancels the timer as well, or it could later hide a text shown in the meantime.
  StopAllRoutines();
  SubtitleLabel->SetActive(false);
}

void SubtitleLabelManager::Place(const Placement* place) {
  SubtitleLabel->GetOrAdd<Rect>().place = place ? *place : m_usualPlace;
}

void SubtitleLabelManager::PlaySubtitle(const std::string& path, float seconds) {
  if (PlayerUtility::GetInt(GlobalDefine::kSubtitleKey) == 0) return;
  const std::optional<VoiceLine> line = ParseVoicePath(path);
  if (!line) return;
  const bool english = PlayerUtility::GetInt(GlobalDefine::kLanguageKey) != 0;
  const std::string* const text = Service<SubtitleSource>().find(line->voiceSet, line->clipName, english);
  if (!text)
    return Debuger::LogError("未配置字幕，教练ID={0}, 声音片段名={1}", line->voiceSet, line->clipName);

  StopAllRoutines();
  PlayText(Unescape(*text));
  // A clip of 1.5 seconds gives 1500 + 1000 = 2500 milliseconds, so the label goes after 2.5
  // seconds.
  const float milliseconds = std::ceil(seconds * 1000 + kLingerMilliseconds);  // the timer counts whole ones
  After(RealSeconds(milliseconds / 1000.0), [this] { HideLabel(); });
}

}  // namespace velmo
