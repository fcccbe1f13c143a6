/*
 * Checks that removing from a vector returns the item, drops only its first occurrence and throws
 * when it is absent.
 */
#include "game/Utils/VectorUtils.h"

#include "support/Failures.h"

#include <gmock/gmock.h>

#include <vector>

namespace game {
namespace {

TEST(VectorUtils, RemovingTakesTheFirstOccurrenceAndKeepsTheOrderOfTheRest) {
  struct Case {
    int item;
    std::vector<int> left;
  };
  for (const auto& [item, left] :
       {Case{1, {2, 3, 2, 4}}, {3, {1, 2, 2, 4}}, {4, {1, 2, 3, 2}}, {2, {1, 3, 2, 4}}}) {
    // A fresh list for each case. The 2 occurs twice in it, and only the one before the 3 may go.
    std::vector list{1, 2, 3, 2, 4};
    EXPECT_EQ(VectorUtils::removeFromVector(list, item), item);
    EXPECT_EQ(list, left) << item;
  }

  std::vector list{1, 2};
  EXPECT_THAT([&] { VectorUtils::removeFromVector(list, 5); },
              testing::ThrowsMessage<base::Error>(testing::AllOf(
                  testing::StartsWith("Can't remove item: "), testing::HasSubstr(" from list: "),
                  testing::EndsWith(" there is no such item in this list."))));
  // The failed removal must leave the list as it was.
  EXPECT_EQ(list, (std::vector{1, 2}));
}

} // namespace
} // namespace game
