/*
 * Switches between pages that are built once and cached by type. A switch hides the current page
 * and its parents, records the old type on the stack, and only then lets the new page enter,
 * followed by its attached page. Child pages skip the hiding and remember the page beneath them
 * instead.
 */
#include "views/view_manager.h"

#include "core/resources_manager.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"

namespace velmo {

void ViewManager::Describe(FieldList& fields) {
  fields.Add("GoldBar", GoldBar);
  fields.Add("GoldLabel", GoldLabel);
}

ViewBase& ViewManager::ShowView(ViewType type, const ViewArgs& args) {
  return Replace(type, &ViewBase::BeginShowView, args);
}

ViewBase& ViewManager::HideViewBindParent(ViewType type, const ViewArgs& args) {
  return Replace(type, &ViewBase::BindView, args);
}

ViewBase& ViewManager::Replace(ViewType type, Entrance enter, const ViewArgs& args) {
  ViewBase& view = GetView(type);
  if (m_current) HideChain(*m_current, view);
  MakeCurrent(view);
  (view.*enter)(args);
  ShowAttachView(view, args);
  return view;
}

ViewBase& ViewManager::ShowChildView(ViewType type, const ViewArgs& args) {
  const bool isCurrent = m_current->viewType() == type;
  // A child that is filled again keeps the page it already lies on; taking m_current here would
  // make it its own parent.
  const Handle<ViewBase> beneath = isCurrent ? m_current->parentView() : m_current;
  if (!beneath) return ShowView(type, args);

  ViewBase& view = GetView(type);
  if (!isCurrent) MakeCurrent(view);
  view.BeginShowViewAsChildView(beneath, args);
  ShowAttachView(view, args);
  return view;
}

Handle<ViewBase> ViewManager::ShowLastView(const ViewArgs& args) {
  if (m_viewStack.empty()) return {};
  const std::size_t remaining = m_viewStack.size() - 1;
  ViewBase& view = ShowView(m_viewStack.back(), args);
  // ShowView has pushed the page being left, so cutting to the earlier size drops both that entry
  // and the one just used. From [A, B] with C current, the stack grows to [A, B, C] and ends as
  // [A].
  m_viewStack.resize(remaining);
  return view;
}

void ViewManager::MakeCurrent(ViewBase& view) {
  if (m_current) PushViewType(m_current->viewType());
  m_current = view;
}

void ViewManager::ShowAttachView(ViewBase& view, const ViewArgs& args) {
  if (view.attachViewType == ViewType::None) return;
  view.m_attachView = GetView(view.attachViewType);
  view.m_attachView->BeginShowView(args);
}

// Parents are hidden first, and the walk stops at the spared page. With C over B over A and A
// asked for, B and then C are hidden, and A stays untouched.
void ViewManager::HideChain(ViewBase& view, const ViewBase& spared) {
  const Handle<ViewBase> parent = std::exchange(view.m_parentView, nullptr);
  if (parent && parent.Get() != &spared) HideChain(*parent, spared);
  view.HideView();
}

ViewBase& ViewManager::GetView(ViewType type) {
  Handle<ViewBase>& view = m_views[type];
  if (view) return *view;

  SceneObject& object =
      ResourcesManager::instance().InstantiateGameObject(ViewDefine::TemplatePath(type), Object());
  object.SetActive(false);
  view = object.Get<ViewBase>();
  view->m_type = type;
  return *view;
}

Routine ViewManager::PreLoadView(ViewType type) {
  if (m_views[type]) co_return;
  co_await ResourcesManager::instance().AsyncLoad<Template>(ViewDefine::TemplatePath(type));
  // The page may have been built during the wait; GetView looks in the map again and then returns
  // that one.
  GetView(type);
}

void ViewManager::DestoryView(ViewType type) {
  const Handle<ViewBase> view = std::exchange(m_views[type], nullptr);
  if (!view) return;
  // The bar is shared by the pages, so it is moved out before the page's object takes its children
  // with it.
  if (GoldBar->IsWithin(view->Object())) {
    GoldBar->SetActive(false);
    GoldBar->SetParent(Object());
  }
  view->Object().Destroy();
}

}  // namespace velmo
