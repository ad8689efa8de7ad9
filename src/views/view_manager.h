#pragma once

#include <map>

#include "core/scene_singleton.h"
#include "views/view_base.h"

namespace velmo {

class Label;

// Builds each page when it is first asked for, keeps it below its own object, and switches between them.
class ViewManager : public SceneSingleton<ViewManager> {
 public:
  Handle<SceneObject> GoldBar;  // moves into the "TopRight" of the page that is shown
  Handle<Label> GoldLabel;

  // The page that answers taps; empty until the first is shown.
  Handle<ViewBase> curView() const { return m_current; }
  ViewType CurrentType() const { return m_current ? m_current->viewType() : ViewType::None; }

  // Hides the current page and those beneath it, down to but without the one that is asked for.
  ViewBase& ShowView(ViewType type, const ViewArgs& args = {});
  // In front of the current page, which stays in sight but stops answering. If it is the current page, it is
  // filled again where it stands.
  ViewBase& ShowChildView(ViewType type, const ViewArgs& args = {});
  // As ShowView, but the page only gets its handlers back.
  ViewBase& HideViewBindParent(ViewType type, const ViewArgs& args = {});

  // Every switch pushes the type of the page that was current. Empty when there is nothing to go back to.
  Handle<ViewBase> ShowLastView(const ViewArgs& args = {});
  void PushViewType(ViewType type) { m_viewStack.push_back(type); }
  void ClearViewStack() { m_viewStack.clear(); }

  // Builds the page if need be, without showing it.
  ViewBase& GetView(ViewType type);
  Routine PreLoadView(ViewType type);
  void DestoryView(ViewType type);

  void Describe(FieldList& fields) override;

 private:
  using Entrance = void (ViewBase::*)(const ViewArgs&);

  ViewBase& Replace(ViewType type, Entrance enter, const ViewArgs& args);
  void MakeCurrent(ViewBase& view);
  void ShowAttachView(ViewBase& view, const ViewArgs& args);
  static void HideChain(ViewBase& view, const ViewBase& spared);

  std::map<ViewType, Handle<ViewBase>> m_views;
  std::vector<ViewType> m_viewStack;
  Handle<ViewBase> m_current;
};

// What nearly every button does.
inline void ShowView(ViewType type, const ViewArgs& args = {}) {
  ViewManager::instance()->ShowView(type, args);
}

}  // namespace velmo
