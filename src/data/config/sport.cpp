/*
 * Fills an exercise from its row and then picks the name to display. Parse stores the names in
 * both languages and leaves `name` alone, so ShowIn has to run after it, and again when the
 * language changes. The type of each field decides how its cell is read: as a number, as text, as
 * a list joined by "|" or as a pose joined by ",".
 */
#include "data/config/sport.h"

namespace velmo {

void ConfigDataSport::Parse(RowReader& reader) {
  // The data cell of a prop needs six numbers even when its bone is empty: an empty text splits
  // into one piece, which is logged as a wrong count and clears AllParsed. An empty list cell, in
  // contrast, is good and gives an empty list.
  reader.Read({
      {"ChineseName", ChineseName},
      {"EnglishName", EnglishName},
      {"coachId", coachId},
      {"sportPhoto", sportPhoto},
      {"sportType", sportType},
      {"numberOrTime", numberOrTime},
      {"loopSport", loopSport},
      {"targetValue", targetValue},
      {"soundName", soundName},
      {"tipKey", tipKey},
      {"keyText", keyText},
      {"EnglishKeyText", EnglishKeyText},
      {"tipText", tipText},
      {"EnglishTipText", EnglishTipText},
      {"breathText", breathText},
      {"EnglishBreathText", EnglishBreathText},
      {"errorText", errorText},
      {"EnglishErrorText", EnglishErrorText},
      {"clipName", clipName},
      {"idleClipName", idleClipName},
      {"cameraData", cameraData},
      {"isInteraction", isInteraction},
      {"interacionType", interacionType},
      {"interactionTargetValue", interactionTargetValue},
      {"interactionClipName", interactionClipName},
      {"interactionIdleClipName", interactionIdleClipName},
      {"interactionText", interactionText},
      {"EnglishInteractionText", EnglishInteractionText},
      {"enableSkirt", enableSkirt},
      {"skirtForceY", skirtForceY},
      {"skirtRadius", skirtRadius},
      {"enableDBList", enableDBList},
      {"enableSkirMBC", enableSkirMBC},
      {"enableNeckMBC", enableNeckMBC},
      {"enableBackMBC", enableBackMBC},
      {"phoneParent", phoneParent},
      {"phoneData", phoneData},
      {"leftDumbbellParent", leftDumbbellParent},
      {"leftDumbbellData", leftDumbbellData},
      {"rightDumbbellParent", rightDumbbellParent},
      {"rightDumbbellData", rightDumbbellData},
      {"chairParent", chairParent},
      {"chairData", chairData},
      {"longStoolParent", longStoolParent},
      {"longStoolData", longStoolData},
      {"roundStoolParent", roundStoolParent},
      {"roundStoolData", roundStoolData},
  });
}

void ConfigDataSport::ShowIn(bool english) { name = english ? EnglishName : ChineseName; }

}  // namespace velmo
