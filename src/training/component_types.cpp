/*
 * Registers the component types of the training pages with the given ComponentTypes, grouped into
 * choice, explanation, motion-sensor exercise, and workout with its result. The types are passed
 * as template arguments, so adding a page here takes both its header above and its name in one of
 * the calls.
 */
#include "training/component_types.h"

#include "engine/scene/template.h"
#include "training/choice/front_coach_view.h"
#include "training/choice/select_coach_view.h"
#include "training/choice/select_course_view.h"
#include "training/choice/train_ready_view.h"
#include "training/explain/sport_express_test_view.h"
#include "training/explain/sport_express_view.h"
#include "training/interaction/interaction_express_view.h"
#include "training/interaction/interaction_result_view.h"
#include "training/interaction/interaction_train_view.h"
#include "training/result/result_view.h"
#include "training/workout/start_train_view.h"

namespace velmo {

void AddTrainingComponents(ComponentTypes& types) {
  types.Add<TrainReadyView, SelectCoachView, SelectCourseView, FrontCoachView>();
  types.Add<SportExpressView, SportExpressTestView>();
  types.Add<InteractionTrainView, InteractionExpressView, InteractionResultView>();
  types.Add<StartTrainView, ResultView>();
}

}  // namespace velmo
