#include "game/HeightField.h"

#include <optional>

namespace game {
namespace {

/// The pixel at a share of the way from the first to the last, cut toward zero.
std::optional<int> pixelAt(double share, int count) {
  const double place = share * (count - 1);
  return place > -1 && place < count ? std::optional(static_cast<int>(place)) : std::nullopt;
}

} // namespace

double HeightField::heightAt(double x, double z) const {
  if (!map) {
    return 0;
  }
  const std::optional<int> column = pixelAt(x / size.x + 0.5, map->width());
  const std::optional<int> row = pixelAt(-z / size.z + 0.5, map->height());
  return column && row ? map->at(*column, *row).b / 255.0 * size.y : 0;
}

} // namespace game
