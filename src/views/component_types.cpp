/*
 * Adds the view manager, the pages and their helper components to the registry of component types
 * it is given. Add takes the classes as template arguments, so a new one needs its header included
 * above as well as its name in a call here. The calls differ in nothing but the classes they list.
 */
#include "views/component_types.h"

#include "engine/scene/template.h"
#include "views/benchmark/ai_graph_view.h"
#include "views/benchmark/fps.h"
#include "views/dialog/tips_view.h"
#include "views/home/camera_view.h"
#include "views/home/main_view.h"
#include "views/login/login_view.h"
#include "views/login/privacy_view.h"
#include "views/login/real_name_view.h"
#include "views/login/tap_tap_login_view.h"
#include "views/login/tap_tap_view.h"
#include "views/login/xiao_mi_login_view.h"
#include "views/make/make_view.h"
#include "views/menus/exp_anim_test_view.h"
#include "views/menus/lottery_view.h"
#include "views/menus/love_view.h"
#include "views/menus/record_view.h"
#include "views/menus/set_view.h"
#include "views/menus/set_view_toggle.h"
#include "views/menus/sign_view.h"
#include "views/menus/task_view.h"
#include "views/title/first_view.h"
#include "views/view_manager.h"

namespace velmo {

void AddViewComponents(ComponentTypes& types) {
  types.Add<ViewManager, TipsView>();
  types.Add<MainView, CameraView, MakeView>();
  types.Add<SetView, SetViewToggle, RecordView, ExpAnimTestView>();
  types.Add<FirstView, LoginView, TapTapLoginView, XiaoMiLoginView, PrivacyView, TapTapView, RealNameView>();
  types.Add<AiGraphView, Fps>();
  types.Add<LotteryView, LoveView, TaskView, SignView>();
}

}  // namespace velmo
