#pragma once

#include <cstdint>
#include <functional>

namespace runtime {

/// Uniform in [0, 1). Different in every run unless it has been seeded.
double random();

/// The same seed gives the same numbers on every machine.
void seedRandom(std::uint64_t seed);

/// Takes the numbers from `source`, until the next `seedRandom`.
void setRandomSource(std::function<double()> source);

} // namespace runtime
