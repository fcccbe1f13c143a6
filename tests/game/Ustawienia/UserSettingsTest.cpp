#include "game/Ustawienia/UserSettings.h"

#include "runtime/Mixer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(UserSettings, AdvertsComeWithTheThirdLaunch) {
  for (const int launch : {1, 2, 3}) {
    const UserSettings settings;
    EXPECT_EQ(settings.FirstLunch(), launch == 1);
    EXPECT_EQ(settings.areAdsOn(), launch == 3);
  }
}

TEST(UserSettings, SoundThatWasSwitchedOffIsOffFromTheStartOfTheNextRun) {
  UserSettings().setSound(false);
  runtime::Mixer::instance().setGlobalVolume(1);

  EXPECT_FALSE(UserSettings().sound());
  EXPECT_EQ(runtime::Mixer::instance().globalVolume(), 0);
}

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
