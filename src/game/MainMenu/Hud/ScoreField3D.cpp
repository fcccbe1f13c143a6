/*
 * Shows a bonus over the level page and pays it into the shared `Poziom::ScoreNumber` only when
 * the display is taken away.
 */
#include "game/MainMenu/Hud/ScoreField3D.h"

#include "game/MainMenu/Level/levelPage.h"
#include "game/MainMenu/MenuConsts.h"
#include "game/MainMenu/Widgets/SmTextField.h"
#include "game/PoziomyPackage/Poziom.h"
#include "ui/Animate.h"

namespace game {

ScoreField3D::ScoreField3D()
    : _page(levelPage::instance()),
      _text(addNew<SmTextField>(300, 80, 1.5 * MenuConsts::ScoreFieldTextSize)) {
  _text->setColor(SmTextField::White);
  _text->setText("0");
}

void ScoreField3D::setScore(unsigned score) {
  _score = score;
  _text->setText("+ " + std::to_string(score));
}

void ScoreField3D::addToStage() {
  // The page is held weakly, so nothing is shown once it is gone.
  if (_page) {
    _page->addChild(base::share(this));
    centreOn(Menu::StageWidthM2(), Menu::StageHeightM2() + yUp);
  }
}

void ScoreField3D::removeFromStage() {
  // Without this check a second call during the fade would add `_score` twice.
  if (_fade.running()) {
    return;
  }
  Poziom::ScoreNumber.setValue(Poziom::ScoreNumber.Value() + _score);
  _fade = ui::animate(this, alphaOutDuration)
              .alpha(0)
              .y(height())
              .onComplete({this, &ScoreField3D::removeFromParent})
              .play(ui::gameAnimations());
}

} // namespace game
