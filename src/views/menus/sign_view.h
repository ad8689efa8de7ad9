#pragma once

#include "views/pickers/card.h"
#include "views/view_base.h"

namespace velmo {

struct SignInInfo;

// The seven-day sign-in: a bar for each day, signed, to sign today, or still ahead. The server decides, and
// the bars show what it last said.
class SignView : public ViewBase {
 public:
  // Notes a bar's day in the debug log.
  void OnSignBar(const SceneObject& bar) const;

 private:
  struct SignBar {
    Card card;
    int day = 0;  // from 1
  };

  void OnCreate() override;
  void BeginShowView(const ViewArgs& args) override;
  void BindUIEventListeners() override;

  void CreatSignBar();
  void SignBarInitData();
  void OnSignBtn(int day);
  void OnSigned(const SignInInfo& info);

  std::vector<SignBar> m_bars;
};

}  // namespace velmo
