#pragma once

#include "ui/Container.h"
#include "ui/Tween.h"

namespace game {

class SmTextField;
class levelPage;

/// The points for the saved bananas, counted up in the middle of the screen and then added to the
/// score.
class ScoreField3D final : public ui::Container {
public:
  static constexpr double yUp = -50;

  /// It belongs to the newest level page.
  ScoreField3D();

  /// In seconds.
  double alphaOutDuration = 2;

  unsigned Score() const { return _score; }
  void setScore(unsigned score);

  void addToStage();
  bool isOnStage() const { return parent() != nullptr; }
  /// Adds the points to the level's score and fades out. Does nothing while it is fading.
  void removeFromStage();

private:
  base::Weak<levelPage> _page;
  base::Ref<SmTextField> _text;
  unsigned _score = 0;
  ui::TweenSlot _fade;
};

} // namespace game
