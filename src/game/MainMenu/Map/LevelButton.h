#pragma once

#include "game/MainMenu/Buttons/SmButton.h"

namespace game {

class ImageW;
class MemPoziom;
class SwiatMapBase;
class YesNoPopUp;

/// A level on the map. Unlocked, it shows its stars and opens the time-of-day chooser; locked, it
/// is a dark shape that offers itself for gold, unless the level before it is locked too.
class LevelButton final : public SmButton {
public:
  LevelButton(SwiatMapBase& map, const MemPoziom& level, std::string picture);

  const MemPoziom& level() const { return _level; }

  /// Takes the look that the level's record calls for.
  void Refresh();

private:
  void fetchSharedPictures();
  void showLocked();
  void showUnlocked();
  void addStarCount();

  void showUnlockInfo();
  void askToUnlock();
  void closeQuestion();

  SwiatMapBase& _map;
  const MemPoziom& _level;

  // The button is laid out once it has all four.
  base::Ref<AtfLoadedData> _lockPicture;
  base::Ref<AtfLoadedData> _starPicture;
  base::Ref<AtfLoadedData> _unlockNowPicture;
  base::Ref<AtfLoadedData> _allBananasPicture;

  base::Ref<ImageW> _lock;
  bool _decorated = false;
  base::Ref<YesNoPopUp> _question;
};

} // namespace game
