#pragma once

namespace velmo {

// Seconds that really pass, from any thread, for waiting on the outside world. The game's own times are in
// engine/host/time.h.
double SteadySeconds();

}  // namespace velmo
