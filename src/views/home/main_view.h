#pragma once

#include "views/view_base.h"

namespace velmo {

// The home page: the coach stands idle and answers touches, and a button leads to everything else.
class MainView : public ViewBase {
 public:
  // Offers the chat app and the chat group.
  static void GoToDownLoad();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;

  void RefreshRedMarks();
  void VisitLink(const char* visitedKey, const std::string& url);
};

}  // namespace velmo
