/*
 * Feeds an AttitudeFilter with samples from either built-in sensors or one game controller. The
 * constructor makes that choice for good: controllers are started only if no accelerometer of the
 * machine's own could be opened. Take must see the SDL events, since samples and controller
 * changes both arrive there, and Read then advances the filter once a frame.
 */
#include "engine/host/window/motion_sensors.h"

namespace velmo {

MotionSensors::MotionSensors() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) OpenOwn(SDL_SENSOR_ACCEL);
  if (m_own.empty()) {
    // SDL announces controllers that are already plugged in as added devices, so Take finds those
    // as well.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  } else {
    OpenOwn(SDL_SENSOR_GYRO);
  }
}

MotionSensors::~MotionSensors() {
  for (SDL_Sensor* const sensor : m_own) SDL_SensorClose(sensor);
  DropController();
}

void MotionSensors::Take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_SENSORUPDATE:
      return TakeSample(SDL_SensorGetType(SDL_SensorFromInstanceID(event.sensor.which)), event.sensor.data);
    case SDL_CONTROLLERSENSORUPDATE:
      return TakeSample(event.csensor.sensor, event.csensor.data);
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      // The event may concern another controller, so ours is dropped only if it is the one that
      // has gone. While it is kept, FindController does nothing.
      if (m_controller && !SDL_GameControllerGetAttached(m_controller)) DropController();
      return FindController();
  }
}

std::optional<MotionEvent> MotionSensors::Read(float secondsSinceLast) {
  if (!m_filter.HasReadings()) return std::nullopt;
  return m_filter.Advance(secondsSinceLast);
}

void MotionSensors::OpenOwn(SDL_SensorType type) {
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    SDL_Sensor* const sensor = SDL_SensorGetDeviceType(i) == type ? SDL_SensorOpen(i) : nullptr;
    if (sensor) return m_own.push_back(sensor);
  }
}

void MotionSensors::FindController() {
  for (int i = 0; !m_controller && i < SDL_NumJoysticks(); ++i) {
    m_controller = SDL_GameControllerOpen(i);
    if (!m_controller) continue;
    SDL_GameControllerSetSensorEnabled(m_controller, SDL_SENSOR_GYRO, SDL_TRUE);
    // A controller without an accelerometer is closed again, which clears m_controller and lets
    // the loop try the next one. A missing gyroscope is accepted.
    if (SDL_GameControllerSetSensorEnabled(m_controller, SDL_SENSOR_ACCEL, SDL_TRUE) != 0) DropController();
  }
}

void MotionSensors::DropController() {
  if (m_controller) SDL_GameControllerClose(m_controller);
  m_controller = nullptr;
  // A new filter has no readings, so Read gives nothing until another accelerometer sample
  // arrives.
  m_filter = {};
}

void MotionSensors::TakeSample(int type, const float* values) {
  const Vec3 sample(values[0], values[1], values[2]);
  if (type == SDL_SENSOR_ACCEL) m_filter.TakeForce(sample);
  if (type == SDL_SENSOR_GYRO) m_filter.TakeTurn(sample);
}

}  // namespace velmo
