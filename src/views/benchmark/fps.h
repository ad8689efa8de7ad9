#pragma once

#include "engine/scene/component.h"

namespace velmo {

class Label;

// The frame-rate meter of the scene: once a second it publishes the mean of the time scale over each frame's
// time. With `isOn` it also shows the rate and the round trip to `ip` at the screen's top right.
class Fps : public Component {
 public:
  bool isOn = false;
  std::string ip;  // a web address; nothing is asked while it is empty

  // Frames a second, as last published; 0 while no meter runs.
  static float fps();

  void Describe(FieldList& fields) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  Routine Ping();

  float _updateInterval = 1;  // seconds
  float _accum = 0;
  int _frames = 0;
  float _timeLeft = _updateInterval;
  std::string fpsFormat = "0";
  Handle<Label> m_rateLabel;
  Handle<Label> m_pingLabel;
};

}  // namespace velmo
