#pragma once

// The game's dice, seeded by the host. Not for secrets.
namespace velmo::Random {

// From 0 up to 1.
float Value();
float Between(float low, float high);
// From `low` up to but without `high`; `low` when there is no such number.
int Between(int low, int high);

}  // namespace velmo::Random
