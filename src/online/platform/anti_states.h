#pragma once

#include "online/platform/anti_addiction_kit.h"

namespace velmo {

// What the game does with one result code of the anti-addiction kit.
class AAntiState {
 public:
  virtual ~AAntiState() = default;
  virtual void Execute(const MsgExtraParams& msg) = 0;
};

// 500: the kit lets the player in.
class AntiEnterSucceed : public AAntiState {
 public:
  void Execute(const MsgExtraParams& msg) override;
};

// 1000: the player logs out from the kit's window.
class AntiSwitchAccount : public AAntiState {
 public:
  void Execute(const MsgExtraParams& msg) override;
};

// 1001: the kit's switch-account button.
class AntiChangeUseType : public AAntiState {
 public:
  void Execute(const MsgExtraParams& msg) override;
};

// 1030: a minor outside the hours of play.
class AntiTimeLimit : public AAntiState {
 public:
  void Execute(const MsgExtraParams& msg) override;
};

// 1095: a minor who may play for now.
class AntiSDKWindowDismiss : public AAntiState {
 public:
  void Execute(const MsgExtraParams& msg) override;
};

// 9002: the real-name window was closed.
class AntiSDKWindowShow : public AAntiState {
 public:
  void Execute(const MsgExtraParams& msg) override;
};

// These three answer no code the kit sends.
class AntiOpenRealNameView : public AAntiState {
 public:
  void Execute(const MsgExtraParams& msg) override;
};

class AntiRealNameFail : public AAntiState {
 public:
  void Execute(const MsgExtraParams& msg) override;
};

class AntiRealNameSucceed : public AAntiState {
 public:
  void Execute(const MsgExtraParams& msg) override;
};

namespace AnitStateCache {

// Each handler is made once, on demand; nothing for a code without one.
AAntiState* GetState(int code);

}  // namespace AnitStateCache

}  // namespace velmo
