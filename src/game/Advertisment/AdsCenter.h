#pragma once

#include "base/Object.h"
#include "game/Ustawienia/SharedData.h"

namespace game {

/// The base of advert controllers. It shows nothing, but owns the pacing of full-screen adverts.
class AdsCenter : public base::Object, public SharedData {
public:
  AdsCenter();

  virtual void RemoveBottomBanner() {}
  virtual void ShowBottomBanner() {}
  virtual void ShowFullScreenBanner() {}
  /// Fetches a full-screen advert in advance.
  virtual void CatcheFullScreenBanner() {}
  /// Cancels a full-screen advert that is still on its way.
  virtual void RemoveFullScreenBanner() {}
  /// Where the bottom banner's area begins on the UI stage.
  virtual double AdY() const;

  std::string DataName() const final;
  void saveData(runtime::Store& store) const final;
  void loadData(const runtime::Store& store) final;

protected:
  /// At most one a minute. The very first question ever is refused, and starts the minute.
  bool CanShowFullScreenAd();
  void restartPacing();

  /// Silences the game and opens the pause menu of a running level.
  static void PauseApplication();
  /// Brings the sound back; the level stays in its pause menu.
  static void ResumeApplication();

private:
  bool _firstTimeCreation = true;
  /// Milliseconds since the epoch.
  double _lastShown = 0;
};

} // namespace game
