#pragma once

#include "base/Callback.h"
#include "game/Constants/TimeOfDay.h"

#include <string>
#include <vector>

namespace runtime {
class Application;
}
namespace ui {
class Stage;
}

namespace game {

class AchievementsControllerBase;
class AdsCenter;
class Grafika;
class ILinker;
class MemPoziom;
class PoziomyVector;
class UserSettings;
class World;
class YesNoPopUp;

/// The application object: start-up, the services, the game's pause and the ways into a level.
///
/// What belongs to one edition of the game is in the entry class derived from it.
class Main : public base::Object {
public:
  static constexpr const char* DEBUG = "debug";
  static constexpr const char* PRODUCTION = "production";

  /// `DEBUG` or `PRODUCTION`.
  static inline std::string BUILD;
  /// From the start of resource loading on.
  static inline base::Ref<UserSettings> SETTINGS;
  /// The 2D interface, from the end of resource loading on.
  static inline base::Ref<ui::Stage> uiView;
  /// The screen, in device pixels.
  static runtime::Application& STAGE();
  /// The chapter table, from the start of resource loading on.
  static const std::vector<PoziomyVector>& Poziomy();

  // Each service is the one that the entry class installed, or else one that does nothing.
  static ILinker& MainLinker();
  static AchievementsControllerBase& MainAchievemtController();
  static AdsCenter& MainAdsController();

  /// Calls `callback` when the start page is first shown; at once if it has been.
  static void onContextCreated(const base::Callback<>& callback);

  /// Stops game frames, timers, level animations and pausable sounds, and forgets every touch.
  static void PauseApplication();
  static void ResumeApplication();
  static bool Paused();
  /// For when focus is lost or an advert is up: mutes, and opens a running level's pause menu.
  static void interruptPlayer();

  /// From the end of resource loading on.
  base::Ref<World> world;

  UserSettings& Settings() const { return *SETTINGS; }
  /// Chapters and levels count from 0.
  MemPoziom& getPoziom(int roz, int nr) const;

  void Level(int roz, int nr, TimeOfDay pora);
  void RepeatLevel();
  /// Back to the map, as the player left it.
  void EndLevel();
  /// Asks whether to exit.
  void Exit();

protected:
  Main(std::string build, std::string_view configName);
  ~Main() override;

  static void setMainLinker(base::Ref<ILinker> service);
  static void setMainAchievementController(base::Ref<AchievementsControllerBase> controller);
  static void setMainAdsController(base::Ref<AdsCenter> controller);

  /// Runs the rest of start-up. `onComplete` follows one frame after the start page is shown.
  void loadResources(base::Callback<> onComplete);

private:
  void grafikaLoaded();
  void gpuContextCreated();
  void rootCreated();
  void resourcesLoaded();
  void resourcesLoadedNextFrameDispacher();

  base::Ref<Grafika> _grafika;
  base::Callback<> _onResourcesLoaded;
  base::Ref<YesNoPopUp> _exitPrompt;
};

} // namespace game
