#include "runtime/Random.h"

#include <random>

namespace runtime {
namespace {

std::function<double()> seeded(std::uint64_t seed) {
  // The standard fixes the engine's output but not a distribution's, so take the top 53 bits.
  return [engine = std::mt19937_64(seed)]() mutable {
    return static_cast<double>(engine() >> 11) * 0x1p-53;
  };
}

std::function<double()>& currentSource() {
  static auto source = seeded(std::random_device()());
  return source;
}

} // namespace

double random() {
  return currentSource()();
}

void seedRandom(std::uint64_t seed) {
  currentSource() = seeded(seed);
}

void setRandomSource(std::function<double()> source) {
  currentSource() = std::move(source);
}

} // namespace runtime
