/*
 * Turns a wave's index into two captions, a small one that stays and a big one that pops up and
 * fades. The big one is a single object, reused for each wave. It joins the waver in `Show` and
 * leaves it when its fade completes, while `_wave` keeps it alive in between.
 */
#include "game/MainMenu/Hud/Waver.h"

#include "game/MainMenu/Menu.h"
#include "game/MainMenu/MenuConsts.h"
#include "game/MainMenu/Widgets/SmTextField.h"
#include "game/Music/SoundSlot.h"
#include "game/PoziomyPackage/Poziom.h"
#include "ui/Animate.h"

namespace game {

Wave::Wave(ui::Container& waver)
    : _waver(&waver), _text(addNew<SmTextField>(Menu::StageWidthM2(), Menu::StageHeightM2(), 60)) {
  touchable = false;
  // Centred on the origin, the text grows evenly in all directions as the scale goes from 0 to 1.
  _text->centreOn(0, 0);
}

void Wave::Show(std::string txt) {
  _text->setText(std::move(txt));
  _waver->addChild(base::share(this));
  setPosition(Menu::StageWidthM2(), Menu::StageHeightM2());
  setScale(0);
  setAlpha(1);
  _animation = ui::animate(this, MenuConsts::WaveAnimTime1, ui::Ease::OutBack)
                   .scale(1)
                   .then(ui::animate(this, MenuConsts::WaveAnimTime2, ui::Ease::Out)
                             .alpha(0)
                             .onComplete({this, &Wave::removeFromParent}))
                   .play(ui::gameAnimations());
}

Waver::Waver()
    : _smallText(addNew<SmTextField>(Menu::StageWidthM2(), 0.15 * Menu::StageHeight())),
      _wave(base::make<Wave>(*this)) {
  _smallText->setFontSize(0.025 * Menu::StageHeight());
  _smallText->setVAlign(ui::VAlign::Top);
  _smallText->setTextStroke(5);
  _smallText->setColor(SmTextField::White);
  _smallText->setX(Menu::StageWidthM2() - _smallText->width() / 2);
}

void Waver::ShowWave(int val) {
  // With 5 waves, `val` 3 reads "4 wave" and `val` 4 is the last, since 4 + 1 >= 5.
  const bool last = val + 1 >= Poziom::waveCount;
  const std::string numbered = std::to_string(val + 1) + " wave";
  _smallText->setText(last ? "last wave !" : numbered);
  static SoundSlot waveSound;
  waveSound.playInstead("/music/inne/wave/1.mp3", 0.5);
  _wave->Show(last ? "last wave !!!" : numbered + " !");
}

void Waver::dispose() {
  // Between showings the wave is not a child of this container, so it is disposed of explicitly.
  _wave->dispose();
  Container::dispose();
}

} // namespace game
