/*
 * Plays one comic panel as a chain: Play starts the pop and the sound, the end of the pop starts
 * the wait, and the end of the wait calls onEnded. EndAnimation shortens whichever stage the panel
 * is in, including one not yet played.
 */
#include "game/MainMenu/Comics/ComicsImage.h"

#include "game/Music/GameSound.h"
#include "game/Utils/MyTimer.h"
#include "ui/Animate.h"

#include <utility>

namespace game {

ComicsImage::ComicsImage(const Panel& panel)
    : LoadableImage(panel.picture), _wait(panel.waitMilliseconds),
      _sound(panel.sound ? base::make<GameSound>(panel.sound) : nullptr) {
  setPosition(panel.position.x, panel.position.y);
}

void ComicsImage::Play(ui::Container& comic) {
  comic.addChildAt(base::share(this), 1);
  if (_noPop) {
    startWait();
    return;
  }
  // Moves the pivot to the middle so the panel grows from there, and shifts the position to match:
  // a 200 by 100 panel at (247, 0) goes to (347, 50) and looks unmoved.
  setPivot(width() / 2, height() / 2);
  setPosition(x() + pivotX(), y() + pivotY());
  setScale(0.1);
  _pop = ui::animate(this, 1, ui::Ease::OutElastic)
             .scale(1)
             .onComplete({this, &ComicsImage::startWait})
             .play(ui::menuAnimations());
  if (_sound) {
    _sound->play();
  }
}

void ComicsImage::startWait() {
  _timer = MyTimer::after(_wait, {this, [this] {
                                    _timer = nullptr;
                                    onEnded();
                                  }});
}

void ComicsImage::EndAnimation() {
  _wait = 1;
  _noPop = true;
  dropSound();
  if (_pop && _pop->running()) {
    _pop->finish();
  } else if (const auto timer = std::exchange(_timer, nullptr)) {
    timer->terminate();
    onEnded();
  }
}

void ComicsImage::dispose() {
  dropSound();
  LoadableImage::dispose();
}

void ComicsImage::dropSound() {
  if (const auto sound = std::exchange(_sound, nullptr)) {
    sound->dispose();
  }
}

} // namespace game
