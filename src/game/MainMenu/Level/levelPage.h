#pragma once

#include "game/MainMenu/Menu.h"
#include "ui/Image.h"

namespace game {

class ComboSprite;
class EndLevelMenu;
class HudColumn;
class MemLevel;
class MyTimer;
class PauseMenu;
class SmButton;
class StartLevelMenu;
class Waver;

/// The page over a level: the HUD, its captions, and the start, pause and end menus. Every play
/// gets a new one.
///
/// The static operations act on the newest page, and do nothing when there is none.
class levelPage final : public ui::Container {
public:
  explicit levelPage(PageReady onLoaded);

  /// The newest page, which may be unbuilt or off the stage; null once it is gone.
  static levelPage* instance();

  /// The invisible picture under the HUD whose touches turn the camera. One serves every page.
  static const base::Ref<ui::Image>& touchSprite();
  /// Null until the newest page is built.
  static Waver* waver();

  static void Boom();
  /// `power` is the hit's, in percent.
  static void Smash(double power);
  /// Under the HUD. The page only borrows it; take it off with `removeFromParent`.
  static void addFreezeSprite(const base::Ref<ui::Node>& item);

  static void showStartLevelMenu();
  /// Play has begun: brings out the HUD and the strike bar.
  static void hideStartLevelMenu();
  /// Leaves only the counters on the page, and shows the end menu after `delay` milliseconds.
  static void showEndLevelMenu(const MemLevel& lvl, double delay);
  /// The level has been left; an end menu that is still to come does not.
  static void cancelEndLevelMenu();
  /// Ends the level and takes its page off at once; the map follows when it has loaded.
  static void leaveForMap();

  bool isEndMenuShown() const;

  /// Builds the page from the running level's counters, and reports when it has loaded.
  void initInfoComponents();

  /// A combo caption that is free.
  ComboSprite& comboSprite();

  /// Opens the pause menu, but only while the level is being played.
  void Pause();
  void UnPause();

  void dispose() override;

private:
  void layOut();
  void setChildrenVisible(bool shown);
  void openEndMenu(const MemLevel& lvl);

  PageReady _onLoaded;
  bool _playing = false;

  base::Ref<SmButton> _pauseButton;
  base::Ref<PauseMenu> _pauseMenu;
  base::Ref<EndLevelMenu> _endMenu;
  base::Ref<StartLevelMenu> _startMenu;
  base::Ref<Waver> _waver;
  base::Ref<HudColumn> _infoContent;
  std::vector<base::Ref<ComboSprite>> _comboPool;
  base::Ref<MyTimer> _endMenuTimer;
};

} // namespace game
