#pragma once

// The daily tasks that a page moves on as the player trains.
namespace velmo::ViewCommonElement {

// Sets today's progress of every task of that type. One that this completes is marked done, the archive is
// uploaded, and the player is told by the task notice and by the coach's "Encourage".
void ProgressTasks(int taskType, int progress, int coachId);

}  // namespace velmo::ViewCommonElement
