/*
 * Checks when a full-screen advert may show and what it does to the sound, the pause and the
 * permission to exit when the game loses focus. The fixture prepares a launch on which adverts are
 * allowed; a test alters those stores before the game starts to get the refusing cases. Requests
 * go through the adverts controller and need some frames before the advert appears.
 * CanExitOnDeactive is the state shared by adverts and store visits, so several tests follow who
 * holds it back and what releases it.
 */
#include "game/Advertisment/AdsCenter.h"

#include "game/Advertisment/GoogleLinker.h"
#include "game/QuorvexAndroid.h"
#include "runtime/Adverts.h"
#include "runtime/Links.h"
#include "runtime/Overlay.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

#include <fstream>

namespace game {
namespace {

// At 50 frames a second, 60 s are 3000 frames of 20 ms.
constexpr int framesInAMinute = 3000;

struct StoreEdition : Main {
  using Main::setMainLinker;
};

/// The third launch, with one local advert.
struct AdvertsTest : GameTest {
  AdvertsTest() {
    runtime::Bitmap(8, 8, runtime::Pixel::opaque(0x3366CC)).savePng(advert);
    setup.adverts = folder.path;
    drive::saves::returningPlayer();
    // The stored number counts the launches before this one, so 2 makes this the third.
    runtime::openStore("Settings").set("_lunchNumber", 2);
    // Marks the first request as already made; without it the first call to request would be
    // refused.
    runtime::openStore("AdvetismentCenterSharedObject").set("firstTimeCreation", false);
  }

  /// As in an edition whose store pages have addresses.
  void openWithStorePages() {
    game();
    StoreEdition::setMainLinker(base::make<GoogleLinker>("publisher", "quorvex"));
  }

  bool request() {
    game();
    Main::MainAdsController().ShowFullScreenBanner();
    game().frames(5);
    return showing();
  }

  void close() {
    // The close button is the last picture on the overlay, and the tap lands on its centre.
    const auto& button = *runtime::Overlay::instance().pictures().back();
    game().tap({button.x + button.width / 2, button.y + button.height / 2});
    game().frames(2);
  }

  static bool showing() { return runtime::InterstitialService::instance().showing(); }
  static bool muted() { return runtime::Mixer::instance().globalVolume() == 0; }

  TempFolder folder;
  std::filesystem::path advert = folder.path / "advert.png";
};

TEST_F(AdvertsTest, TheFirstTwoLaunchesShowNone) {
  runtime::openStore("Settings").set("_lunchNumber", 1);
  EXPECT_FALSE(request());
}

TEST_F(AdvertsTest, TheFirstRequestEverIsRefusedAndThenOneAMinuteIsShown) {
  runtime::Store& record = runtime::openStore("AdvetismentCenterSharedObject");
  record.clear();
  EXPECT_FALSE(request());
  EXPECT_FALSE(record.getBool("firstTimeCreation", true));

  game().frames(framesInAMinute);
  ASSERT_TRUE(request());
  close();
  EXPECT_FALSE(request());
  game().frames(framesInAMinute);
  EXPECT_TRUE(request());
}

TEST_F(AdvertsTest, AMinuteToTheMillisecondIsStillTooSoon) {
  runtime::openStore("AdvetismentCenterSharedObject").clear();
  game();
  AdsCenter& adverts = Main::MainAdsController();
  adverts.ShowFullScreenBanner();
  // Exactly 60000 ms after the first request the next is still refused, so the gap has to be
  // longer than a minute; a single frame more is enough.
  game().frames(framesInAMinute);
  adverts.ShowFullScreenBanner();
  EXPECT_TRUE(QuorvexAndroid::CanExitOnDeactive);

  // That refusal did not start the minute again.
  game().frames(1);
  EXPECT_TRUE(request());
}

TEST_F(AdvertsTest, APreFetchAfterACancelFetchesNothingYetCountsAsTheFirstRequest) {
  runtime::Store& record = runtime::openStore("AdvetismentCenterSharedObject");
  record.clear();
  game();
  AdsCenter& adverts = Main::MainAdsController();
  // The first round uses up the refusal of the first request. The second comes more than a minute
  // later, so it is the cancel that keeps it from fetching. The wait at its end leaves the final
  // request free to show.
  for (int load = 0; load < 2; ++load) {
    adverts.RemoveFullScreenBanner();
    adverts.CatcheFullScreenBanner();
    game().frames(framesInAMinute + 1);
  }
  EXPECT_FALSE(record.getBool("firstTimeCreation", true));
  EXPECT_FALSE(runtime::InterstitialService::instance().hasCached());
  EXPECT_TRUE(request());
}

TEST_F(AdvertsTest, AnAdvertSilencesAndPausesALevelAndClosingItBringsBackOnlyTheSound) {
  runtime::openStore("AdvetismentCenterSharedObject").clear();
  play();
  game().frames(1);
  // The level is held while the minute passes and resumed before the request, so the pause seen
  // afterwards comes from the advert.
  Main::PauseApplication();
  game().frames(framesInAMinute);
  Main::ResumeApplication();

  ASSERT_TRUE(request());
  EXPECT_TRUE(muted() && Main::Paused() && !QuorvexAndroid::CanExitOnDeactive);
  close();
  EXPECT_TRUE(!muted() && Main::Paused() && QuorvexAndroid::CanExitOnDeactive);
}

TEST_F(AdvertsTest, AfterAClickTheGameWaitsForTheNextTouch) {
  ASSERT_TRUE(request());
  // This tap hits the advert itself, which closes it but leaves the sound off and the exit held
  // back; the tap further down, anywhere in the game, restores both.
  game().tap({300, 300});
  game().frames(5);
  EXPECT_TRUE(!showing() && muted() && !QuorvexAndroid::CanExitOnDeactive);
  game().tap({900, 100});
  EXPECT_TRUE(!muted() && QuorvexAndroid::CanExitOnDeactive);
}

TEST_F(AdvertsTest, ACancelledAdvertWaitsForTheNextRequest) {
  game();
  Main::MainAdsController().ShowFullScreenBanner();
  Main::MainAdsController().RemoveFullScreenBanner();
  game().frames(5);
  EXPECT_FALSE(showing());
  EXPECT_FALSE(QuorvexAndroid::CanExitOnDeactive);

  // With its file gone, the advert that shows can only be the one loaded for the cancelled
  // request.
  std::filesystem::remove(advert);
  EXPECT_TRUE(request());
}

TEST_F(AdvertsTest, AnAdvertThatFailsToLoadLetsTheGameExitAgain) {
  std::ofstream(advert) << "no picture";
  EXPECT_FALSE(request());
  EXPECT_TRUE(QuorvexAndroid::CanExitOnDeactive);
}

TEST_F(AdvertsTest, AVisitToTheStoreHoldsTheExitBackUntilThePlayerReturns) {
  openWithStorePages();
  Main::MainLinker().OpenAppPage();
  EXPECT_THAT(runtime::openedAddresses(), testing::SizeIs(1));
  game().focus(false);
  // Well over the 150 frames after which a minimised game exits in the last test, so staying open
  // here is due to the store visit.
  game().frames(500);
  game().focus(true);
  game().frames(500);
  EXPECT_FALSE(game().exited());
  EXPECT_TRUE(QuorvexAndroid::CanExitOnDeactive);
}

TEST_F(AdvertsTest, OneReturnEndsEveryVisitToTheStoreAndLaterReturnsLeaveTheExitAlone) {
  openWithStorePages();
  // Two visits and an advert all hold the exit back, yet a single return has to release it.
  Main::MainLinker().OpenAppPage();
  Main::MainLinker().OpenAppPage();
  ASSERT_TRUE(request());
  game().focus(false);
  game().focus(true);
  game().frames(1);
  EXPECT_TRUE(QuorvexAndroid::CanExitOnDeactive);

  // A click on the advert holds the exit back until the next touch, not the next return.
  game().tap({300, 300});
  game().focus(false);
  game().focus(true);
  game().frames(1);
  EXPECT_FALSE(QuorvexAndroid::CanExitOnDeactive);
}

TEST_F(AdvertsTest, AStorePageThisBuildHasNoAddressForLeavesTheExitOnAMinimise) {
  game();
  Main::MainLinker().OpenAppPage();
  Main::MainLinker().OpenPublisherPage();
  EXPECT_THAT(runtime::openedAddresses(), testing::ElementsAre("", ""));
  EXPECT_TRUE(QuorvexAndroid::CanExitOnDeactive);
  // No visit is holding the exit back, so losing the focus ends the game.
  game().focus(false);
  game().frames(150);
  EXPECT_TRUE(game().exited());
}

} // namespace
} // namespace game
