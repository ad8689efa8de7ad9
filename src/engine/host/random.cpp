/*
 * Draws numbers from a Mersenne Twister kept among the engine's services, so the same seed and the
 * same calls give the same numbers.
 */
#include "engine/host/random.h"

#include <random>

#include "engine/host/host.h"
#include "engine/service.h"

namespace velmo::Random {
namespace {

struct Dice {
  std::mt19937 generator{CurrentHost().RandomSeed()};
};

}  // namespace

float Value() { return std::uniform_real_distribution<float>()(Service<Dice>().generator); }

float Between(float low, float high) { return low + (high - low) * Value(); }

int Between(int low, int high) {
  // The distribution includes both ends: Between(0, 6) gives 0 to 5.
  return high <= low ? low : std::uniform_int_distribution(low, high - 1)(Service<Dice>().generator);
}

}  // namespace velmo::Random
