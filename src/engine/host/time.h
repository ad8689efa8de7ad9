#pragma once

#include <cstdint>

// The frame's clocks, in seconds. All of them stand still within a frame.
namespace velmo::Time {

// Game time: it runs at the time scale, and a long frame counts for a third of a second at most.
double Now();
float Delta();
float Scale();
void SetScale(float scale);

double Real();
float RealDelta();

// How many frames have begun.
std::uint64_t Frame();

// The engine's own call, with the host's monotonic clock.
void BeginFrame(double hostSeconds);

}  // namespace velmo::Time
