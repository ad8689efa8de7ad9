#pragma once

#include "engine/scene/named.h"
#include "views/view_type.h"

namespace velmo {

class Control;
class Panel;
class Tween;

// A page: the component on the root of its template. It is built once, when it is first asked for, and keeps
// its fields while it is hidden; its routines stop then. A page with a child "TopRight" gets the currency
// bar, and one with a child "SubtitleSpot" has the coach's subtitles placed as that child is.
class ViewBase : public Component {
 public:
  enum class Click { Heard, Silent };

  Handle<Tween> tween;                       // if set, played to show the page and reversed to hide it
  ViewType attachViewType = ViewType::None;  // a page that comes and goes with this one

  ViewType viewType() const { return m_type; }
  // The page over which this one lies, until it is hidden.
  Handle<ViewBase> parentView() const { return m_parentView; }
  // The front-most.
  Handle<Panel> panel() const;
  void AddAllPanelDepth(int offset);

  // Switch the page's handlers on and off, as around a request or under a dialog.
  void BindUIEvent() { BindUIEventListeners(); }
  void UnbindUIEvent() { UnbindUIEventListeners(); }
  // Sets one of those handlers.
  void OnTap(Control& control, std::function<void()> handler, Click click = Click::Heard);
  void OnTap(std::string_view childName, std::function<void()> handler, Click click = Click::Heard);

  static void PlayBtnClickSound();
  // The names from the page's own object down to the widget, joined by "/".
  std::string GetBtnPath(const SceneObject& widget) const;

  void Describe(FieldList& fields) override;

 protected:
  // An override of one of these four calls the base first.
  virtual void BeginShowView(const ViewArgs& args);
  virtual void BeginShowViewAsChildView(Handle<ViewBase> parentView, const ViewArgs& args);
  // The way back from a dialog: the page answers again, but is not filled again.
  virtual void BindView(const ViewArgs& args);
  // May be called again on a page that is hidden already.
  virtual void HideView();

  // Calls OnTap for each button. It may run any number of times without an unbinding in between.
  virtual void BindUIEventListeners() {}
  // Clears all that OnTap has set; only a page with other handlers needs to extend it.
  virtual void UnbindUIEventListeners();

  virtual void RefreshResourcesLabel();
  // Takes up the stored theme; it does so by itself whenever it becomes active.
  void RefreshTheme();

  void OnEnable() override { RefreshTheme(); }

 private:
  friend class ViewManager;

  void Appear();
  void Disappear();
  void TakeCurrencyBar();
  void PlaceSubtitles() const;

  ViewType m_type = ViewType::None;
  Handle<ViewBase> m_parentView;
  Handle<ViewBase> m_attachView;
  std::vector<Handle<Control>> m_bound;
  std::vector<Handle<Control>> m_switchedOff;  // while the page fades away, so that it swallows no tap
  int m_theme = 0;
  bool m_hidden = false;
};

}  // namespace velmo
