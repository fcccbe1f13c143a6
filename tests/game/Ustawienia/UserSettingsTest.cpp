/*
 * Checks how the settings survive from one run to the next: constructing a UserSettings stands for
 * a launch, as it loads the "Settings" store and counts the launch. Setters write through to that
 * store, so a second object sees the changes while the first still exists. The tests also read or
 * damage the stored keys directly, to tell a real write from a value held in memory.
 */
#include "game/Ustawienia/UserSettings.h"

#include "runtime/Mixer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(UserSettings, AdvertsComeWithTheThirdLaunch) {
  for (const int launch : {1, 2, 3}) {
    // Every pass builds a new object, and so launches the game once more on the same store.
    const UserSettings settings;
    EXPECT_EQ(settings.FirstLunch(), launch == 1);
    EXPECT_EQ(settings.areAdsOn(), launch == 3);
  }
}

TEST(UserSettings, AFirstRunWritesEveryDefaultAndTheNextReadsBackWhatChanged) {
  UserSettings first;
  const runtime::Store& store = runtime::openStore("Settings");
  for (const auto& [key, number] :
       {std::pair{"_lunchNumber", 1}, {"_swiat", 0}, {"_lastSelectedPoziom", 0}}) {
    // The fallback -1 is not among the expected numbers, so a key that was never written fails.
    EXPECT_EQ(store.getInt(key, -1), number) << key;
  }
  for (const auto& [key, on] : {std::pair{"_animateMenu", true},
                                {"_sound", true},
                                {"_ads", true},
                                {"_adsShown", false},
                                {"_ratePopUpShown", false},
                                {"_tutorialView", true}}) {
    // The fallback is the opposite of what is expected, so a missing key fails here too.
    EXPECT_EQ(store.getBool(key, !on), on) << key;
  }

  first.setLastSelectedPoziom(9);
  first.ShowingAds();
  const UserSettings second;
  EXPECT_FALSE(second.FirstLunch());
  EXPECT_TRUE(second.animateMenu());
  EXPECT_EQ(second.lastSelectedPoziom(), 9);
  EXPECT_TRUE(second.adsWhereShown());
  EXPECT_FALSE(second.ratePopUpShown());
  EXPECT_TRUE(second.TutorialView());
}

TEST(UserSettings, TheHintsSwitchAndTheFirstBannerWriteOnlyWhenTheyChange) {
  UserSettings settings;
  runtime::Store& store = runtime::openStore("Settings");
  const auto saved = [&store] {
    // A value that only a write of the whole record puts back.
    const bool wrote = store.getInt("_lastSelectedPoziom") == 0;
    store.set("_lastSelectedPoziom", 5);
    return wrote;
  };
  // Only plants the 5; the result says nothing yet.
  saved();

  settings.setTutorialView(true);
  EXPECT_FALSE(saved());
  settings.setTutorialView(false);
  EXPECT_TRUE(saved());
  EXPECT_FALSE(store.getBool("_tutorialView", true));

  settings.ShowingAds();
  EXPECT_TRUE(saved());
  settings.ShowingAds();
  EXPECT_FALSE(saved());
}

TEST(UserSettings, SoundThatWasSwitchedOffIsOffFromTheStartOfTheNextRun) {
  UserSettings().setSound(false);
  // Turns the volume up again, so the 0 found below can only come from the settings built next.
  runtime::Mixer::instance().setGlobalVolume(1);

  EXPECT_FALSE(UserSettings().sound());
  EXPECT_EQ(runtime::Mixer::instance().globalVolume(), 0);
}

// The damaged launch count reads as 0 and this launch makes it 1. The hints key is missing from a
// store that has others, so it reads false, although a first run would write true.
TEST(UserSettings, DamagedValuesReadAsTheirDefaultsAndMissingOnesAsNothing) {
  runtime::Store& store = runtime::openStore("Settings");
  store.set("_swiat", 7);
  store.set("_sound", std::string("loud"));
  store.set("_lunchNumber", -4);

  const UserSettings settings;
  EXPECT_EQ(settings.CurrentWorld(), 0);
  EXPECT_TRUE(settings.sound());
  EXPECT_FALSE(settings.TutorialView());
  EXPECT_EQ(store.getInt("_lunchNumber"), 1);
}

} // namespace
} // namespace game
