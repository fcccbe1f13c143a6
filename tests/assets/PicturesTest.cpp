/*
 * Checks the picture files against the catalogue in assets.xml and against fixed sizes. The
 * catalogue is read into a map from short name to size and path, and pictures are loaded into
 * plain bitmaps whatever their format. The tests then compare sizes, look for visible content, and
 * measure how well two halves join.
 */
#include "gpu/CompressedImage.h"
#include "runtime/Files.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <map>

namespace {

using runtime::Bitmap;
using Size = std::pair<int, int>;

const std::string device = "GOOGLE/NORMAL/";

struct Entry {
  Size size;
  std::string path;
};

/// The entries by their name under "/MainMenu/".
std::map<std::string, Entry> readCatalogue() {
  pugi::xml_document document;
  runtime::readXml(device + "assets.xml", document);
  std::map<std::string, Entry> entries;
  for (const auto asset : document.child("root").children("asset")) {
    const std::string name = asset.attribute("name").value();
    const Entry entry{{asset.child("width").text().as_int(), asset.child("height").text().as_int()},
                      device + name + "." + asset.child_value("type")};
    // The prefix is cut off by its length alone, without a look at what it says. A name that comes
    // twice is reported, and the first entry stays.
    EXPECT_TRUE(entries.emplace(name.substr(std::strlen("/MainMenu/")), entry).second) << name;
  }
  return entries;
}

Bitmap load(const std::string& path) {
  if (!path.ends_with(".atf")) {
    return runtime::readBitmap(path);
  }
  const auto image = gpu::CompressedImage::parse(runtime::readBytes(path), path);
  const auto& level = image.levels.front();
  const auto bytes = image.unpack(level);
  // The bitmap gets the size of the unpacked level before the copy, because the copy does not
  // check for room.
  Bitmap bitmap(level.size.width, level.size.height);
  std::ranges::copy(std::as_bytes(std::span(bytes)),
                    std::as_writable_bytes(bitmap.pixels()).begin());
  return bitmap;
}

Size sizeOf(const Bitmap& bitmap) {
  return {bitmap.width(), bitmap.height()};
}

// A picture of one flat colour fails the first condition, and one that is nearly transparent
// throughout fails the second.
bool showsSomething(const Bitmap& bitmap) {
  const auto differs = [&](runtime::Pixel pixel) { return pixel != bitmap.at(0, 0); };
  const auto visible = [](runtime::Pixel pixel) { return pixel.a > 64; };
  return std::ranges::any_of(bitmap.pixels(), differs) &&
         std::ranges::any_of(bitmap.pixels(), visible);
}

/// The mean difference in green between two columns of equal height.
double step(const Bitmap& left, int leftColumn, const Bitmap& right, int rightColumn) {
  // Reads both columns over the left picture's height, so the right one must be at least as tall.
  double sum = 0;
  for (int y = 0; y < left.height(); ++y) {
    sum += std::abs(left.at(leftColumn, y).g - right.at(rightColumn, y).g);
  }
  return sum / left.height();
}

TEST(Pictures, EveryCatalogueEntryLoadsUndistorted) {
  const auto catalogue = readCatalogue();
  // Without this, an empty or cut-off catalogue would pass, as the loop would have little or
  // nothing to check.
  ASSERT_GT(catalogue.size(), 100U);
  for (const auto& [name, entry] : catalogue) {
    SCOPED_TRACE(name);
    const auto picture = load(entry.path);
    // Pictures may be finer than the catalogue says, but by the same factor both ways. An entry of
    // 100 by 50 with a picture 200 wide has density 2 and needs a height of 100, give or take 1.
    const double density = static_cast<double>(picture.width()) / entry.size.first;
    EXPECT_GE(density, 1);
    EXPECT_NEAR(picture.height(), entry.size.second * density, 1);
    EXPECT_LE(std::max(picture.width(), picture.height()), 2048);
    EXPECT_TRUE(showsSomething(picture));
  }
}

// Here a finer picture fails too: the size must be exact. A name missing from the catalogue
// throws.
TEST(Pictures, ThoseLaidOutByTheirPixelsHaveTheCatalogueSize) {
  const auto catalogue = readCatalogue();
  for (const auto* name :
       {"strike_btns/standard/standard", "strike_btns/forward/forward", "strike_btns/combo/combo",
        "strike_btns/center/center", "strike_btns/twirl/twirl", "strike_btns/disabled",
        "comic/atacks/standard", "comic/atacks/forward", "comic/atacks/combo",
        "comic/atacks/central", "comic/atacks/twirl", "upgrades/tlo", "upgrades/level",
        "upgrades/info", "upgrades/buyBtn", "przyciski/unlock-now", "achievements page/reward-btn",
        "end menu/tlo", "end menu/star"}) {
    const auto& entry = catalogue.at(name);
    EXPECT_EQ(sizeOf(load(entry.path)), entry.size) << name;
  }
  EXPECT_EQ(sizeOf(load("packaged/super-smash.png")), Size(200, 100));
  EXPECT_EQ(sizeOf(load("packaged/boom.png")), Size(200, 100));
}

TEST(Pictures, TheMapsHalvesJoinWithoutASeam) {
  const auto catalogue = readCatalogue();
  const auto left = load(catalogue.at("swiaty/swiat1Map_1").path);
  const auto right = load(catalogue.at("swiaty/swiat1Map_2").path);
  // Must hold before the columns are compared, since step takes equal heights for granted.
  ASSERT_EQ(sizeOf(left), sizeOf(right));
  const int edge = left.width() - 1;
  // The limit follows the picture's own detail: if the last two columns of the left half differ by
  // 3 on average, the join must stay below 6.
  EXPECT_LT(step(left, edge, right, 0), 2 * step(left, edge - 1, left, edge));
}

TEST(Pictures, EveryBonusTileFillsItsCell) {
  const auto folder = device + "MainMenu/swiaty/bonus/1/";
  EXPECT_EQ(sizeOf(load(folder + "slot.jpg")), Size(60, 64));
  // The tiles are numbered from 1 without gaps, and each must be as large as the slot picture.
  for (int tile = 1; tile <= 136; ++tile) {
    EXPECT_EQ(sizeOf(load(folder + "cut/" + std::to_string(tile) + ".jpg")), Size(60, 64)) << tile;
  }
}

} // namespace
