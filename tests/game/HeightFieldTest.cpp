/*
 * Checks how a position is turned into a pixel, and its blue into a height.
 */
#include "game/HeightField.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(HeightField, ReadsTheBlueOfOnePixelAndNothingOutside) {
  auto map = std::make_shared<runtime::Bitmap>(3, 3, runtime::Pixel{255, 255, 51, 255});
  map->at(1, 1).b = 255;
  map->at(2, 0).b = 102;
  const game::HeightField field{map, {4000, 500, 2000}};

  // Blue 51 of 255 is a fifth of 500, so 100. The borders are already outside, and so are numbers
  // too large for an index or not numbers.
  const struct {
    double x, z, height;
  } cases[]{
      {0, 0, 500},   {1999, -999, 500}, {-1, 0, 100},  {2000, 1000, 200}, {-3999, 0, 100},
      {-4000, 0, 0}, {4000, 0, 0},      {0, -2000, 0}, {1e300, 0, 0},     {NAN, 0, 0},
  };
  for (const auto& [x, z, height] : cases) {
    EXPECT_DOUBLE_EQ(field.heightAt(x, z), height) << x << ", " << z;
  }
}

} // namespace
