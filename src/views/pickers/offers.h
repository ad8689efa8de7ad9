#pragma once

#include <string>

// The dialogs that a picker leads to. `action` names what confirming does.
namespace velmo {

struct ConfigDataClothes;
struct ConfigDataCoach;
struct ConfigDataCourse;

// Where coaches bring their own course, it is the course that is sold; in course mode, the person.
enum class SoldAs { Course, Person };

void ShowViewToBuyCoach(const ConfigDataCoach& coach, SoldAs soldAs, const char* action);
void ShowViewToBuyClothes(const ConfigDataClothes& clothes, const char* action);
void ShowViewToBuyCourse(const ConfigDataCourse& course);
// Points the player to the résumé draw.
void ShowViewToLotteryCoach();
void ShowSponsors(const ConfigDataClothes& clothes);

}  // namespace velmo
