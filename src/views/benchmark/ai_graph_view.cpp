/*
 * Tries combinations of graphics settings in front of a dressed, idling coach, stores the first
 * that runs fast enough, then lets the player adjust it. One table ties each setting to its toggle
 * row, its stored key and the function that switches the scene; measuring, storing and tapping go
 * through it. BeginShowView sets the scene and starts AiGraph, which shows candidates with the
 * Test calls and stores the outcome with the Set calls.
 */
#include "views/benchmark/ai_graph_view.h"

#include <span>

#include "character/assembly/character_manager.h"
#include "character/camera/camera_manager.h"
#include "character/scenery/scenery.h"
#include "core/debuger.h"
#include "core/global_define.h"
#include "core/player_utility.h"
#include "core/sound/sounds.h"
#include "data/config/coach.h"
#include "data/config/texts.h"
#include "data/player/possessions.h"
#include "engine/render/graphics.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/label.h"
#include "views/benchmark/fps.h"
#include "views/common/game_entry.h"
#include "views/menus/set_view_toggle.h"
#include "views/view_manager.h"

namespace velmo {
namespace {

using namespace GlobalDefine;

// One setting's row: its levels and, for each level, its caption and the label-text ids of the caption when
// another level is chosen and when this one is.
struct Caption {
  const char* label;
  int plain, chosen;
};

struct Row {
  const char* list;
  const char* key;
  void (*apply)(int level);
  std::span<const Caption> captions;
};

constexpr Caption kGraphicsCaptions[] = {{"GraphicsLabel0", 21, 22}, {"GraphicsLabel1", 24, 23}};
constexpr Caption kShadowCaptions[] = {{"ShadowLabel0", 25, 26}, {"ShadowLabel1", 28, 27}};
constexpr Caption kSceneCaptions[] = {
    {"SceneLabel0", 29, 30}, {"SceneLabel1", 32, 31}, {"SceneLabel2", 137, 136}};

// RowOf uses the value of Setting as an index here, so the rows must keep the order of that enum:
// Scene is 2 and takes the third row.
constexpr Row kRows[] = {
    {"GraphicsToggleList", kGraphicsPrefKey, [](int level) { Scenery::SetPostEffect(level == 1); },
     kGraphicsCaptions},
    {"ShadowToggleList", kShadowPrefKey, [](int level) { Scenery::SetShadow(level == 1); }, kShadowCaptions},
    {"SceneToggleList", kScenePrefKey, Scenery::SetScene, kSceneCaptions},
};

const Row& RowOf(AiGraphView::Setting setting) { return kRows[static_cast<int>(setting)]; }

struct Level {
  int graphics, shadow, scene;
  double interval;  // seconds between samples
};

// From the finest down; the lowest stands when none holds the rate.
constexpr Level kLevels[] = {{1, 1, 2, 1}, {1, 1, 1, 1}, {0, 1, 1, 0.5}, {0, 0, 1, 0.5}};
// Not measured itself: it is the result when none of the four levels above passes, so its interval
// goes unused.
constexpr Level kLowest{0, 0, 0, 0};
constexpr int kTargetFps = 50;
constexpr int kSamples = 5;
constexpr int kPassingSamples = 3;

constexpr int kCoachId = 10;
constexpr CameraFloatData kPose{-0.6f, 1.65f, 0, 15, -155, 0, -2.66f};

void Show(const Level& level) {
  RowOf(AiGraphView::Setting::Graphics).apply(level.graphics);
  RowOf(AiGraphView::Setting::Shadow).apply(level.shadow);
  RowOf(AiGraphView::Setting::Scene).apply(level.scene);
}

// Each time as a frame of its own, in which the mirror draws again.
void DrawUnseenAtTheFinestLevel() {
  // Read from the scenery rather than from the stored settings, so that what comes back is what
  // was on. Show does not use the interval.
  const Level before{Scenery::PostEffect() ? 1 : 0, Scenery::Shadow() ? 1 : 0, Scenery::Scene(), 0};
  Show(kLevels[0]);
  Service<Graphics>().DrawScreenUnseen();
  Show(before);
}

}  // namespace

void AiGraphView::DressCoach() {
  CharacterManager& coach = *CharacterManager::instance();
  coach.GenerateCharacter(WornClothes(kCoachId).clothData, ConfigDataCoach::Get(kCoachId).bodyData);
  const bool hasOwnClip = coach.character->name == kNew_DB_BaseName;
  coach.PlayIdleAnimator(hasOwnClip ? WornClothes(kCoachId).standClip : "Stand");
}

void AiGraphView::Rehearse() {
  Graphics& graphics = Service<Graphics>();
  // All of it, for the glide shows some of what neither end does.
  if (const Handle<Scenery> scenery = Scenery::Existing()) graphics.Rehearse(*scenery->ShowScene);
  // This draws from where the camera stands, the start of the glide; the second call below draws
  // from kPose, its end.
  DrawUnseenAtTheFinestLevel();

  SceneObject& pivot = CameraManager::instance()->Object();
  SceneObject& camera = CameraManager::instance()->Glide().CameraObject();
  // The pose is split over two objects, the pivot taking the place and the angles and the camera
  // its z offset, so both have to be saved and put back.
  const Transform pivotBefore = pivot.Local();
  const Transform cameraBefore = camera.Local();
  pivot.SetLocalPosition({kPose.px, kPose.py, kPose.pz});
  pivot.SetLocalEuler({kPose.ax, kPose.ay, kPose.az});
  camera.SetLocalPosition({0, 0, kPose.cz});
  DrawUnseenAtTheFinestLevel();
  pivot.SetLocal(pivotBefore);
  camera.SetLocal(cameraBefore);
}

void AiGraphView::BeginShowView(const ViewArgs& args) {
  ViewBase::BeginShowView(args);
  PlayMusic(kFrontBgm);
  CameraManager::instance()->Change(kPose);
  DressCoach();
  ShowResult(false);
  Object().Require("ReturnBtn").SetActive(false);
  StartRoutine(AiGraph());
}

void AiGraphView::BindUIEventListeners() {
  OnTap("ReturnBtn", [] { ShowView(ViewType::MainView); });
  OnTap("ConfirmBtn", [] {
    PlayerUtility::SetInt(kKeyHasAiGraph, 1);
    ViewCommonElement::GoHome();
  });
  for (const Row& row : kRows) {
    for (int level = 0;
         const Handle<SetViewToggle>& toggle : SetViewToggle::Row(Object().Require(row.list))) {
      // The row belongs to a static table and outlives the loop, so a reference will do; the level
      // must be copied, since the loop goes on to raise it.
      OnTap(*toggle->Object().Get<Control>(), [this, &row, level] {
        PlayerUtility::SetInt(row.key, level);
        const int stored = PlayerUtility::GetInt(row.key, 0);
        SetViewToggle::Paint(Object().Require(row.list), stored);
        row.apply(stored);
      });
      ++level;
    }
  }
}

void AiGraphView::Test(Setting setting, int level) {
  const Row& row = RowOf(setting);
  SetViewToggle::Paint(Object().Require(row.list), level);
  row.apply(level);
}

void AiGraphView::Set(Setting setting, int level) {
  const Row& row = RowOf(setting);
  PlayerUtility::SetInt(row.key, level);
  // A caption's position is its level. Storing graphics level 1 gives GraphicsLabel0 the text 21,
  // as not chosen, and GraphicsLabel1 the text 23, as chosen.
  for (int caption = 0; const auto& [label, plain, chosen] : row.captions) {
    RequireNamed<Label>(Object(), label).SetText(LanguageStr(caption++ == level ? chosen : plain));
  }
  Test(setting, PlayerUtility::GetInt(row.key, level));
}

Routine AiGraphView::AiGraph() {
  Level result = kLowest;
  for (const Level& level : kLevels) {
    TestGraphics(level.graphics);
    TestShadow(level.shadow);
    TestScene(level.scene);
    int up = 0;
    for (int i = 0; i < kSamples; ++i) {
      co_await Seconds(level.interval);
      // A sample of exactly 50 does not count. All five are taken even when three have passed, so
      // a level lasts 5 seconds at an interval of 1 and 2.5 at 0.5; if every level fails, the
      // player waits about 15 seconds.
      if (Fps::fps() <= kTargetFps) continue;
      ++up;
      Debuger::Log("fps取样超过50");
    }
    if (up >= kPassingSamples) {
      result = level;
      break;
    }
  }
  ShowResult(true);
  // Needed on screen too, not just for storing: when no level passed, the scene still stands at 1
  // from the last try and has to go down to 0.
  SetGraphics(result.graphics);
  SetShadow(result.shadow);
  SetScene(result.scene);
}

void AiGraphView::ShowResult(bool shown) {
  Object().Require("WaitAiLabel").SetActive(!shown);
  for (const char* name : {"ConfirmBtn", "ExpressLabel", "GraphicsBg", "ShadowBg", "SceneBg"}) {
    Object().Require(name).SetActive(shown);
  }
}

}  // namespace velmo
