#pragma once

#include "game/Advertisment/AdsCenter.h"
#include "runtime/Adverts.h"

namespace game {

/// The adverts of the Android edition: full-screen ones, and a banner that is never shown.
class AdMobController final : public AdsCenter {
public:
  AdMobController();

  /// Creates and loads the banner view, whatever the adverts setting says.
  void createAdViews();

  void RemoveBottomBanner() override;
  void ShowFullScreenBanner() override;
  void CatcheFullScreenBanner() override;
  void RemoveFullScreenBanner() override { _cancelled = true; }

private:
  bool mayRequest();
  void interstitialEvent(runtime::AdvertEvent event);
  void touchedAfterClick(const runtime::TouchEvent& touch);
  void backInGame();

  runtime::BannerService& _banner = runtime::BannerService::instance();
  runtime::InterstitialService& _interstitial = runtime::InterstitialService::instance();
  bool _cancelled = false;
  bool _clicked = false;
};

} // namespace game
