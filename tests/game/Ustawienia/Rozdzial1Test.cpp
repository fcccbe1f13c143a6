/*
 * Builds the first chapter and checks its map: which level follows which, how many stars open a
 * level, when a level shows, and how many enemies it has. The fixture has Rozdzial1 fill a
 * PoziomyVector and then gives levels stars by storing scores, after which the lists of open and
 * visible levels are compared. Tests number the levels from 1, while the vector and nr() count
 * from 0.
 */
#include "game/Ustawienia/UstawieniaPoziomow/Rozdzial1.h"

#include "game/PoziomyPackage/PoziomyVector.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

class Chapter : public testing::Test {
protected:
  // The builder does its work on construction and is then dropped; `levels` is a member and so
  // exists before this body runs.
  Chapter() { const Rozdzial1 builder(0, levels); }

  MemPoziom& level(int number) { return levels.Get(number - 1); }

  /// Raises the level's stars to `stars`: three at a time from the day on, then one or two.
  void collect(int number, unsigned stars) {
    for (const TimeOfDay pora : timesOfDay) {
      // For 5 stars the times of day get 3, 2 and 0. Because at most the stars left are taken, the
      // unsigned remainder cannot go below zero.
      const unsigned wanted = std::min(stars, 3U);
      int score = 0;
      // Searches upward for the lowest score that gives the wanted stars, so the tests need not
      // know the thresholds.
      while (level(number).getMemLevel(pora).GwiazdyCountForScore(score) < wanted) {
        ++score;
      }
      level(number).setScore(score, pora);
      stars -= wanted;
    }
  }

  std::vector<int> unlocked() const { return numbersOf(&MemPoziom::Odblokowany); }
  std::vector<int> visible() const { return numbersOf(&MemPoziom::Visible); }

  // Takes the property as a member pointer, so open and visible levels are gathered alike and in
  // ascending order.
  std::vector<int> numbersOf(bool (MemPoziom::*holds)() const) const {
    std::vector<int> numbers;
    for (const auto& each : levels) {
      if (((*each).*holds)()) {
        numbers.push_back(each->nr() + 1);
      }
    }
    return numbers;
  }

  PoziomyVector levels;
};

TEST_F(Chapter, TheMainLineSkipsTheSideLevelsWhichLeadNowhere) {
  std::vector<int> mainLine;
  for (const MemPoziom* each = &level(1); each != nullptr; each = each->NextPoziom()) {
    mainLine.push_back(each->nr() + 1);
  }
  EXPECT_THAT(mainLine, ElementsAre(1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 17));
  for (const int side : {5, 7, 16}) {
    EXPECT_EQ(level(side).NextPoziom(), nullptr) << side;
  }
}

// Each step stops one star short, where nothing new may open, and then adds that star. Level 6
// appears twice: 3 stars open side level 7, and a fourth opens level 8.
TEST_F(Chapter, EachLevelOpensAtExactlyItsStarsOnThePreviousOne) {
  const struct {
    int played;
    unsigned stars;
    std::vector<int> opens;
  } steps[] = {{1, 3, {2}},   {2, 3, {3}},   {3, 3, {4}},   {4, 3, {5, 6}},   {6, 3, {7}},
               {6, 4, {8}},   {8, 4, {9}},   {9, 4, {10}},  {10, 4, {11}},    {11, 4, {12}},
               {12, 4, {13}}, {13, 4, {14}}, {14, 5, {15}}, {15, 5, {16, 17}}};
  std::vector<int> open{1};
  for (const auto& [played, stars, opens] : steps) {
    SCOPED_TRACE(played);
    collect(played, stars - 1);
    ASSERT_EQ(unlocked(), open);
    collect(played, stars);
    // The steps open levels in ascending order, so appending keeps this list comparable with the
    // one read from the chapter.
    open.insert(open.end(), opens.begin(), opens.end());
    ASSERT_EQ(unlocked(), open);
  }
}

TEST_F(Chapter, BothLevelsThatALevelOpensShowAsSoonAsItIsOpenAndBeforeTheyAre) {
  EXPECT_EQ(visible(), (std::vector{1, 2}));

  for (const int played : {1, 2, 3}) {
    collect(played, 3);
  }
  // Two stars are one short of opening 5 and 6, yet both already show because level 4 is open.
  collect(4, 2);
  EXPECT_EQ(unlocked(), (std::vector{1, 2, 3, 4}));
  EXPECT_EQ(visible(), (std::vector{1, 2, 3, 4, 5, 6}));

  collect(4, 3);
  collect(6, 3);
  EXPECT_EQ(unlocked(), (std::vector{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(visible(), (std::vector{1, 2, 3, 4, 5, 6, 7, 8}));

  for (const int played : {6, 8, 9, 10, 11, 12, 13}) {
    collect(played, 4);
  }
  collect(14, 5);
  collect(15, 4);
  EXPECT_EQ(unlocked(), (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  // Levels 16 and 17 show although level 15 is still a star short of opening them.
  EXPECT_EQ(visible().size(), 17U);
}

TEST_F(Chapter, EveryLevelHasItsEnemiesForEachTimeOfDay) {
  using Totals = std::array<int, timesOfDay.size()>;
  const std::vector<Totals> expected{
      {8, 15, 15},  {14, 15, 22}, {19, 28, 16}, {21, 18, 27}, {25, 26, 26}, {24, 23, 24},
      {0, 0, 48},   {26, 31, 32}, {31, 22, 26}, {25, 29, 26}, {22, 28, 25}, {20, 32, 23},
      {26, 25, 25}, {29, 31, 48}, {23, 27, 33}, {0, 0, 37},   {37, 50, 51}};
  std::vector<Totals> found;
  for (const auto& each : levels) {
    // emplace_back without arguments sets the three counters to zero, which the counting relies
    // on.
    Totals& totals = found.emplace_back();
    for (const MalpaSettings& record : each->malpy) {
      ++totals.at(indexOf(record.pora));
    }
  }
  EXPECT_EQ(found, expected);
}

} // namespace
} // namespace game
