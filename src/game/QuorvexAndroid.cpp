/*
 * Starts the game on Android: the constructor installs the achievement, link, sound and advert
 * services and then begins the splash sequence. Frame events drive that sequence: pictures are
 * added from the second frame on, logoFadedOut releases the logo, and a frame event then starts
 * the loading, whose callback removes the splash. Separately, a lost GPU context exits at once,
 * while deactivation exits after a delay.
 */
#include "game/QuorvexAndroid.h"

#include "game/Achievments/GoogleAchievementsController.h"
#include "game/Advertisment/AdMobController.h"
#include "game/Advertisment/GoogleLinker.h"
#include "game/EventCenter/EventCenterEngine.h"
#include "game/Music/AndroidMusicLibrary.h"
#include "game/Music/GameMusic.h"
#include "runtime/Application.h"
#include "runtime/Intervals.h"

#include <utility>

namespace game {
namespace {

constexpr int exitDelayMilliseconds = 2000;

} // namespace

QuorvexAndroid::QuorvexAndroid(std::string_view configName) : Main(PRODUCTION, configName) {
  // Nothing is rebuilt after the GPU has lost its resources.
  STAGE().contextLost.add([] { STAGE().exit(); });
  STAGE().deactivated.add({this, &QuorvexAndroid::deactivateListener});

  setMainAchievementController(base::make<GoogleAchievementsController>());
  setMainLinker(base::make<GoogleLinker>());
  GameMusic::EmbededSoundLibrary = std::make_unique<AndroidMusicLibrary>();
  const auto adverts = base::make<AdMobController>();
  setMainAdsController(adverts);
  adverts->createAdViews();
  initSplashScreen();
}

void QuorvexAndroid::initSplashScreen() {
  _splash.emplace();
  EventCenterEngine::instance().enterFrame.add({this, &QuorvexAndroid::addSplashPicture});
  _engineLogo = base::make<EngineLogoScreen>(base::Callback<>(this, &QuorvexAndroid::logoFadedOut));
}

void QuorvexAndroid::addSplashPicture() {
  // The first frame paints the engine's logo for the first time, which is work enough.
  if (std::exchange(_splashWaits, false)) {
    return;
  }
  if (!_splash->addNext()) {
    EventCenterEngine::instance().enterFrame.remove({this, &QuorvexAndroid::addSplashPicture});
  }
}

void QuorvexAndroid::logoFadedOut() {
  _engineLogo = nullptr;
  // The splash gets a frame to show itself before the loading starts.
  EventCenterEngine::instance().enterFrame.add({this, &QuorvexAndroid::loadResourcesFun});
}

void QuorvexAndroid::loadResourcesFun() {
  // Removed at once, because the event comes every frame and the loading must start only once.
  EventCenterEngine::instance().enterFrame.remove({this, &QuorvexAndroid::loadResourcesFun});
  loadResources({this, &QuorvexAndroid::removeSplashScreen});
}

void QuorvexAndroid::deactivateListener() {
  // A pending timer blocks a second one, so repeated deactivations do not postpone the exit.
  if (CanExitOnDeactive && !_exitAppCallIntervalId) {
    _exitAppCallIntervalId =
        runtime::setInterval({this, &QuorvexAndroid::exitApp}, exitDelayMilliseconds);
  }
}

void QuorvexAndroid::exitApp() {
  // The timer repeats, so it is cleared on its first call. The flag is tested again because it may
  // have been cleared during the delay.
  runtime::clearInterval(*_exitAppCallIntervalId);
  _exitAppCallIntervalId.reset();
  if (CanExitOnDeactive) {
    STAGE().exit();
  }
}

} // namespace game
