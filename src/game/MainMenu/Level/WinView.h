#pragma once

#include "game/MainMenu/Utils/LoadedComponent.h"
#include "ui/Container.h"

#include <array>

namespace game {

class ImageW;
struct LevelOutcome;
class SmTextField;

/// The end menu's view of a win: gold and score count up, and stars and badges pop. It only shows;
/// everything has been paid and saved by the level. Its origin is the centre of the stage.
class WinView final : public ui::Container, public LoadedComponent {
public:
  /// `goldTop` is where the line of gold begins.
  explicit WinView(double goldTop) : _goldTop(goldTop) {}

  void present(const LevelOutcome& outcome, unsigned stars);

private:
  void startLoading() override;
  void layOut();
  void layOutTexts(const ui::Rect& picture);
  void layOutBadges(const ui::Rect& picture);

  void showCounters();
  void goldCounted();
  void popStars(unsigned stars);
  void celebrateHighScore();

  double _goldTop;
  base::Ref<ImageW> _picture;
  base::Ref<ImageW> _goldPanel;
  std::array<base::Ref<ImageW>, 3> _stars;
  base::Ref<ImageW> _allBananas;
  base::Ref<ImageW> _highScorePicture;
  base::Ref<ImageW> _glow;
  base::Ref<ui::Container> _highScoreBadge;
  base::Ref<SmTextField> _goldText;
  base::Ref<SmTextField> _scoreText;
  base::Ref<SmTextField> _highScoreText;
  double _tmpGoldVal = 0;
  double _tmpScoreVal = 0;
};

} // namespace game
