#pragma once

#include "game/MainMenu/Widgets/LoadableImage.h"
#include "ui/Tween.h"

namespace game {

class GameSound;
class MyTimer;

/// One panel of a story comic: it pops in with its sound, and then waits for its time.
class ComicsImage final : public LoadableImage {
public:
  struct Panel {
    const char* picture;
    /// Its top left corner in the comic.
    ui::Point position;
    double waitMilliseconds;
    const char* sound = nullptr;
  };

  explicit ComicsImage(const Panel& panel);

  /// When the wait is over.
  base::Callback<> onEnded;

  /// Shows the loaded panel in `comic`, just above its background.
  void Play(ui::Container& comic);
  /// Cuts the pop and the wait short and drops the sound, now or when the panel is played.
  void EndAnimation();

  void dispose() override;

private:
  void startWait();
  void dropSound();

  double _wait;
  bool _noPop = false;
  base::Ref<GameSound> _sound;
  base::Ref<ui::Tween> _pop;
  base::Ref<MyTimer> _timer;
};

} // namespace game
