#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/input/attitude_filter.h"

namespace velmo {

// The machine's own accelerometer and gyroscope, or else those of a game controller, which may come and go.
class MotionSensors {
 public:
  MotionSensors();
  MotionSensors(const MotionSensors&) = delete;
  ~MotionSensors();

  void Take(const SDL_Event& event);
  // Nothing while no sensor reports.
  std::optional<MotionEvent> Read(float secondsSinceLast);

 private:
  void OpenOwn(SDL_SensorType type);
  void FindController();
  void DropController();
  void TakeSample(int type, const float* values);

  std::vector<SDL_Sensor*> m_own;
  SDL_GameController* m_controller = nullptr;
  AttitudeFilter m_filter;
};

}  // namespace velmo
