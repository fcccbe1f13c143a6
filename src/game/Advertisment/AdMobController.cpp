/*
 * Runs full-screen adverts from request to return, and loads a banner view. A show request either
 * shows a cached advert or starts a fetch, whose Cached event shows it unless it was cancelled
 * meanwhile. The request turns CanExitOnDeactive off; backInGame and a failed load turn it on
 * again.
 */
#include "game/Advertisment/AdMobController.h"

#include "BuildSettings.h"
#include "game/MlotekPackage/Inventory.h"
#include "game/QuorvexAndroid.h"
#include "game/Ustawienia/UserSettings.h"
#include "runtime/Application.h"

namespace game {

AdMobController::AdMobController() {
  _interstitial.initialise(settings::interstitialAppId, settings::interstitialSignature);
  _interstitial.events.add({this, &AdMobController::interstitialEvent});
}

void AdMobController::createAdViews() {
  using Content = runtime::BannerService::Content;
  _banner.createView(settings::bannerUnitId);
  // A build that is neither of these two keeps a view with nothing loaded.
  if (Main::BUILD == Main::DEBUG) {
    _banner.load(Content::Test);
  } else if (Main::BUILD == Main::PRODUCTION) {
    _banner.load(Content::Live);
  }
}

void AdMobController::RemoveBottomBanner() {
  if (Main::SETTINGS->areAdsOn()) {
    _banner.removeView();
    Inventory::instance()->Redraw();
  }
}

void AdMobController::ShowFullScreenBanner() {
  if (!mayRequest()) {
    return;
  }
  // A new request withdraws an earlier RemoveFullScreenBanner; one refused above leaves it
  // standing.
  _cancelled = false;
  if (!_interstitial.supported()) {
    return;
  }
  QuorvexAndroid::CanExitOnDeactive = false;
  if (_interstitial.hasCached()) {
    _interstitial.show();
  } else {
    _interstitial.cache();
  }
}

void AdMobController::CatcheFullScreenBanner() {
  if (mayRequest() && _interstitial.supported() && !_cancelled && !_interstitial.hasCached()) {
    _interstitial.cache();
  }
}

bool AdMobController::mayRequest() {
  // The order matters: with adverts off CanShowFullScreenAd is not asked, so its first-ever
  // refusal stays unspent.
  return Main::SETTINGS->areAdsOn() && CanShowFullScreenAd();
}

void AdMobController::interstitialEvent(runtime::AdvertEvent event) {
  using enum runtime::AdvertEvent;
  switch (event) {
  case Cached:
    if (!_cancelled) {
      _interstitial.show();
    }
    break;
  case Shown:
    _clicked = false;
    // The minute runs from the showing, not from the request.
    restartPacing();
    PauseApplication();
    break;
  case Clicked:
    _clicked = true;
    QuorvexAndroid::CanExitOnDeactive = false;
    Main::STAGE().touched.add({this, &AdMobController::touchedAfterClick});
    PauseApplication();
    break;
  case Closed:
  case Dismissed:
    // After a click the game resumes at the next touch on the stage, so closing the advert does
    // not resume it here.
    if (!_clicked) {
      backInGame();
    }
    break;
  case FailedToLoad:
    QuorvexAndroid::CanExitOnDeactive = true;
    break;
  }
}

void AdMobController::touchedAfterClick(const runtime::TouchEvent& touch) {
  if (touch.phase == runtime::TouchPhase::Began) {
    Main::STAGE().touched.remove({this, &AdMobController::touchedAfterClick});
    backInGame();
  }
}

void AdMobController::backInGame() {
  QuorvexAndroid::CanExitOnDeactive = true;
  ResumeApplication();
}

} // namespace game
