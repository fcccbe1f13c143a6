#pragma once

#include "game/AssetsPackage/ConfigName.h"
#include "game/Main.h"
#include "game/SplashScreens.h"

#include <optional>

namespace game {

/// The entry class: installs the Android edition's services, shows the splash screens, and ends the
/// application two seconds after the player has left it.
class QuorvexAndroid final : public Main {
public:
  /// Cleared while the game itself sends the player away, to the store or an advert.
  static inline bool CanExitOnDeactive = true;

  explicit QuorvexAndroid(std::string_view configName = ConfigName::ANDROID_SMARTHONE_CONFIG);

  /// Whether the splash screens are over.
  bool started() const { return !_splash; }

private:
  void initSplashScreen();
  /// One a frame, while the engine's logo covers the screen.
  void addSplashPicture();
  void logoFadedOut();
  void loadResourcesFun();
  void removeSplashScreen() { _splash.reset(); }
  void deactivateListener();
  void exitApp();

  std::optional<SplashScreen> _splash;
  bool _splashWaits = true;
  base::Ref<EngineLogoScreen> _engineLogo;
  /// The runtime's timer, while an exit is pending.
  std::optional<int> _exitAppCallIntervalId;
};

} // namespace game
