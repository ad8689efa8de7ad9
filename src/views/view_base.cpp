/*
 * Shows and hides a page while keeping its tap handlers, tween and depth in step. A page comes in
 * on its own, as a child over another, or back from a dialog; all three ways pass through Appear,
 * which undoes what Disappear left and binds the handlers. HideView is the way out. Handlers set
 * through OnTap are remembered in m_bound, so unbinding can clear them without knowing the
 * buttons.
 */
#include "views/view_base.h"

#include <algorithm>

#include "core/notification.h"
#include "core/sound/sounds.h"
#include "core/text/subtitle_label_manager.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/tween.h"
#include "views/common/currency.h"
#include "views/theme.h"
#include "views/view_manager.h"

namespace velmo {

void ViewBase::Describe(FieldList& fields) {
  fields.Add("tween", tween);
  fields.Add("attachViewType", attachViewType);
}

// Inactive panels count too, because a child page compares depths before it is activated. Without
// panels the result is null.
Handle<Panel> ViewBase::panel() const {
  const auto panels = Object().GetAllBelow<Panel>(Inactive::Include);
  const auto front =
      std::ranges::max_element(panels, {}, [](const Handle<Panel>& one) { return one->depth; });
  return front == panels.end() ? nullptr : *front;
}

void ViewBase::AddAllPanelDepth(int offset) {
  for (const Handle<Panel>& one : Object().GetAllBelow<Panel>(Inactive::Include)) one->depth += offset;
}

void ViewBase::PlayBtnClickSound() { PlaySound(GlobalDefine::kButtonClick); }

// Climbs to the page and appends names on the way back, so Start under Bottom in MainView gives
// "MainView/Bottom/Start".
std::string ViewBase::GetBtnPath(const SceneObject& widget) const {
  if (&widget == &Object() || !widget.Parent()) return widget.name;
  return GetBtnPath(*widget.Parent()) + "/" + widget.name;
}

void ViewBase::BeginShowView(const ViewArgs&) {
  Appear();
  TakeCurrencyBar();
  PlaceSubtitles();
  Notification::AddListener(ResourcesEvent::Refresh, {this, &ViewBase::RefreshResourcesLabel});
  RefreshResourcesLabel();
}

void ViewBase::BeginShowViewAsChildView(Handle<ViewBase> parentView, const ViewArgs&) {
  if (!parentView) return Log::Error("严重错误, parentView为空...");
  m_parentView = parentView;
  parentView->UnbindUIEventListeners();
  // The whole page is lifted by one offset, so its panels keep their order among themselves: with
  // 5 beneath and 3 here, the offset is 3 and the front panel ends at 6.
  if (const auto below = parentView->panel(), own = panel(); below && own && below->depth >= own->depth) {
    AddAllPanelDepth(below->depth - own->depth + 1);
  }
  Appear();
}

void ViewBase::BindView(const ViewArgs&) {
  Appear();
  PlaceSubtitles();
}

void ViewBase::HideView() {
  UnbindUIEventListeners();
  // Unbinding is repeated on each call, but the rest runs once per showing, so a second call does
  // not restart the tween.
  if (std::exchange(m_hidden, true)) return;
  Disappear();
  if (const Handle<ViewBase> attached = std::exchange(m_attachView, nullptr)) attached->HideView();
  Notification::RemoveListener(ResourcesEvent::Refresh, {this, &ViewBase::RefreshResourcesLabel});
}

void ViewBase::Appear() {
  m_hidden = false;
  for (const Handle<Control>& control : std::exchange(m_switchedOff, {})) {
    if (control) control->SetEnabled(true);
  }
  Object().SetActive(true);
  if (tween) {
    // Disappear may have left a callback that deactivates the page; if kept, it would switch the
    // page off again when the forward run ends.
    tween->onFinished = nullptr;
    tween->PlayForward();
    PlaySound(GlobalDefine::kPopUp);
  }
  BindUIEventListeners();
}

void ViewBase::Disappear() {
  if (!tween) return Object().SetActive(false);
  m_switchedOff = Object().GetAllBelow<Control>();
  // Only controls that were enabled stay in the list, so Appear does not enable one that had been
  // switched off for another reason.
  std::erase_if(m_switchedOff, [](const Handle<Control>& control) { return !control->Enabled(); });
  for (const Handle<Control>& control : m_switchedOff) control->SetEnabled(false);
  tween->onFinished = [this] { Object().SetActive(false); };
  tween->PlayReverse();
  PlaySound(GlobalDefine::kPopUpOut);
}

void ViewBase::TakeCurrencyBar() {
  SceneObject& bar = *ViewManager::instance()->GoldBar;
  const Handle<SceneObject> corner = Object().Find("TopRight");
  if (corner) bar.SetParent(corner);
  // Without a corner the bar is switched off, except by a TipsView, which leaves it as it is.
  if (m_type != ViewType::TipsView) bar.SetActive(static_cast<bool>(corner));
}

// A page shown as a child leaves them where the page beneath it wants them.
void ViewBase::PlaceSubtitles() const {
  const Handle<SubtitleLabelManager> subtitles = SubtitleLabelManager::Existing();
  if (!subtitles) return;
  const Handle<SceneObject> spot = Object().Find("SubtitleSpot");
  const Handle<Rect> place = spot ? spot->Get<Rect>() : nullptr;
  subtitles->Place(place ? &place->place : nullptr);
}

void ViewBase::RefreshResourcesLabel() {
  ViewCommonElement::RefreshDiamondLabel(FindNamed<Label>(Object(), "DiamondLabel"));
  ViewCommonElement::RefreshGoldLabel(ViewManager::instance()->GoldLabel);
}

void ViewBase::RefreshTheme() {
  const int theme = StoredTheme();
  if (std::exchange(m_theme, theme) != theme) ApplyTheme(Object(), theme);
}

void ViewBase::OnTap(Control& control, std::function<void()> handler, Click click) {
  if (std::ranges::find(m_bound, Handle(control)) == m_bound.end()) m_bound.emplace_back(control);
  control.onClick = [handler = std::move(handler), click] {
    if (click == Click::Heard) PlayBtnClickSound();
    handler();
  };
}

void ViewBase::OnTap(std::string_view childName, std::function<void()> handler, Click click) {
  OnTap(RequireNamed<Control>(Object(), childName), std::move(handler), click);
}

void ViewBase::UnbindUIEventListeners() {
  for (const Handle<Control>& control : m_bound) {
    if (control) control->onClick = nullptr;
  }
  m_bound.clear();
}

}  // namespace velmo
