/*
 * Keeps the subtitles in one shared map under the voice set and the clip name, filled by Add row
 * by row and searched by GetItem.
 */
#include "data/config/subtitle.h"

#include <map>

#include "engine/service.h"

namespace velmo {
namespace {

struct Subtitles {
  std::map<std::pair<int, std::string>, TSubtitle> byLine;
};

}  // namespace

const TSubtitle* ConfigDataSubtitle::GetItem(int coachId, const std::string& name) {
  const auto& byLine = Service<Subtitles>().byLine;
  const auto found = byLine.find({coachId, name});
  return found == byLine.end() ? nullptr : &found->second;
}

void ConfigDataSubtitle::Add(RowReader& reader) {
  TSubtitle subtitle;
  // An ill-formed number is 0 here, and no fault.
  TryParse(reader.Text("coachId"), subtitle.CoachID);
  reader.Read({{"name", subtitle.Name}, {"chinese", subtitle.Chinese}, {"english", subtitle.English}});
  // A map's entries stay in place as it grows, so pointers from GetItem outlast further calls of
  // Add.
  Service<Subtitles>().byLine.try_emplace({subtitle.CoachID, subtitle.Name}, subtitle);
}

}  // namespace velmo
