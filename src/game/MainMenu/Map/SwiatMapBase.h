#pragma once

#include "game/MainMenu/Map/RatingPrompt.h"
#include "game/MainMenu/Utils/LoadedComponent.h"
#include "ui/Container.h"
#include "ui/Tween.h"

namespace game {

class LevelButton;

/// The base of a world's map: its level buttons, its zoom, and the gold bar while it is active. Its
/// origin is the centre of the stage.
class SwiatMapBase : public ui::Container, public LoadedComponent {
public:
  SwiatMapBase();

  virtual void Activate();
  virtual void DeActivate();
  /// Around the store: only the zoom changes.
  void Pause();
  void Resume();

  void refreshLevels() const;

  /// False when the map has used the back action itself.
  virtual bool Prev() = 0;
  /// An unlocked level's button has been tapped.
  virtual void playPoziom(const LevelButton& lvl) = 0;

  void dispose() override;

protected:
  /// Has the loading overlay up until `mapLoaded`.
  void startLoading() override;
  void mapLoaded();
  /// Whether a comic is up or about to be. The rating prompt then waits for `comicEnded`.
  virtual bool tellsStory() const = 0;
  void comicEnded();

  /// Holds the buttons; the subclass places it.
  base::Ref<ui::Container> levelsSprite = base::make<ui::Container>();
  std::vector<base::Ref<LevelButton>> levelButtons;

private:
  base::Ref<ui::Tween> zoomTo(double scale);
  void checkRating();

  ui::TweenSlot _zoom;
  RatingPrompt _rating;
  bool _ratingPutOff = false;
};

} // namespace game
