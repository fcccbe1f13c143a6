/*
 * Checks the wallet together with the products bought from it: when a purchase succeeds, what is
 * saved, who is told of a change and which sounds ring. The stored amount is read straight from
 * the "User.Gold" store, so a change that only lives in memory can be told from a saved one.
 */
#include "game/Ustawienia/Gold.h"

#include "game/Products/GameProductBase.h"
#include "runtime/Mixer.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace game {
namespace {

unsigned storedGold() {
  // The odd fallback makes a missing entry differ from a stored 0.
  return runtime::openStore("User.Gold").getUnsigned("userGold", 12345);
}

TEST(Gold, AProductIsBoughtOnlyWhenItIsForSaleAndTheGoldIsEnough) {
  CallCounter bought;
  GameProductBase product({&bought, &CallCounter::count}, 100, true);

  Gold::instance().AddGold(99, true);
  EXPECT_FALSE(product.Buy());
  Gold::instance().AddGold(1, true);
  product.Refresh({&bought, &CallCounter::count}, 100, false);
  EXPECT_FALSE(product.Buy());
  EXPECT_EQ(storedGold(), 100);
  EXPECT_THAT(runtime::Mixer::instance().playingPaths(), testing::IsEmpty());

  // At 50 gold each, two purchases use up the 100 exactly. The buying sound is listed once, not
  // twice.
  product.Refresh({&bought, &CallCounter::count}, 50, true);
  EXPECT_TRUE(product.Buy());
  EXPECT_TRUE(product.Buy());
  EXPECT_EQ(bought.calls, 2);
  EXPECT_EQ(storedGold(), 0);
  EXPECT_THAT(runtime::Mixer::instance().playingPaths(),
              testing::ElementsAre("/music/inne/coins/buy.mp3"));
}

TEST(Gold, AnUnsavedChangeIsShownAndCanBeUndone) {
  Gold& wallet = Gold::instance();
  CallCounter changes;
  Gold::onGoldChanged.add(changes.callback());

  wallet.AddGold(30);
  EXPECT_EQ(wallet.UserGold(), 30);
  // Without the second argument the gold is added in memory only.
  EXPECT_EQ(storedGold(), 0);

  wallet.UndoChanges();
  EXPECT_EQ(wallet.UserGold(), 0);
  // Undoing notifies the listeners too, just as adding did.
  EXPECT_EQ(changes.calls, 2);
}

TEST(Gold, ASecondRewardRestartsTheCoinsButAPurchaseRingsBesideThem) {
  constexpr const char* coins = "/music/inne/coins/get.mp3";
  const auto coinsRing = [&] {
    return std::ranges::count(runtime::Mixer::instance().playingPaths(), coins) == 1;
  };
  Gold& wallet = Gold::instance();
  wallet.AddGoldFromReward(10);
  int length = 0;
  // Measures how many frames the coin sound lasts.
  for (; coinsRing(); ++length) {
    runFrames(1);
  }

  wallet.AddGoldFromReward(10);
  runFrames(length / 2);
  wallet.AddGoldFromReward(10);
  // Together both halves outlast one playing of the sound, so it can still ring only because the
  // second reward restarted it.
  runFrames(length / 2 + 2);
  EXPECT_TRUE(coinsRing());

  CallCounter bought;
  EXPECT_TRUE(GameProductBase({&bought, &CallCounter::count}, 25, true).Buy());
  // Three rewards of 10 less the price of 25.
  EXPECT_EQ(storedGold(), 5);
  EXPECT_THAT(runtime::Mixer::instance().playingPaths(),
              testing::ElementsAre(coins, "/music/inne/coins/buy.mp3"));
}

TEST(Gold, AFullWalletDoesNotWrapRound) {
  constexpr unsigned most = std::numeric_limits<unsigned>::max();
  // One below the largest value: adding 50 with wrapping would leave 48.
  runtime::openStore("User.Gold").set("userGold", most - 1);
  Gold::instance().AddGoldFromReward(50);
  EXPECT_EQ(storedGold(), most);
}

} // namespace
} // namespace game
