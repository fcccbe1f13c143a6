#pragma once

#include "game/Constants/TimeOfDay.h"
#include "game/MainMenu/Buttons/SmButton.h"

namespace game {

class LevelMenu;
class SmTextField;

/// A card of the time-of-day chooser, with the stars, high score and all-bananas mark earned at
/// that time. A tap starts the level. Everything may be set before the card has loaded.
class LevelMenuBtn : public SmButton {
public:
  /// More than 3 is an error.
  void setStars(unsigned stars);
  /// 0 shows no caption.
  void DrawHighScores(unsigned score);
  void setAllBananasSaved(bool saved);

protected:
  LevelMenuBtn(std::string assetName, LevelMenu& menu, TimeOfDay pora);

  void onBegan(const ui::TouchEvent& event) override;

private:
  void starArrived(const base::Ref<AtfLoadedData>& picture);
  void markArrived(const base::Ref<AtfLoadedData>& picture);
  void showStars();
  void decorate();

  unsigned _starCount = 0;
  base::Ref<ui::Container> _stars = base::make<ui::Container>();
  base::Ref<ui::Container> _highScore = base::make<ui::Container>();
  base::Ref<ui::Container> _allBananas = base::make<ui::Container>();
  base::Ref<SmTextField> _scoreValue;
  base::Ref<SmTextField> _scoreTitle;
};

struct DayBtn final : LevelMenuBtn {
  explicit DayBtn(LevelMenu& menu)
      : LevelMenuBtn("MainMenu/przyciski/levelMenuButtons/day", menu, TimeOfDay::MORNING) {}
};

struct AfterNoonBtn final : LevelMenuBtn {
  explicit AfterNoonBtn(LevelMenu& menu)
      : LevelMenuBtn("MainMenu/przyciski/levelMenuButtons/afternoon", menu, TimeOfDay::EVENING) {}
};

struct NightBtn final : LevelMenuBtn {
  explicit NightBtn(LevelMenu& menu)
      : LevelMenuBtn("MainMenu/przyciski/levelMenuButtons/night", menu, TimeOfDay::NIGHT) {}
};

} // namespace game
