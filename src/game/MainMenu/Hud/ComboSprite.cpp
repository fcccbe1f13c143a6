/*
 * Shows a reused two-line caption over the level page for a multiple hit and pays the matching
 * bonus into the shared `Poziom::ScoreNumber`.
 */
#include "game/MainMenu/Hud/ComboSprite.h"

#include "game/MainMenu/Menu.h"
#include "game/MainMenu/MenuConsts.h"
#include "game/PoziomyPackage/Poziom.h"
#include "ui/Animate.h"

namespace game {
namespace {

// Two enemies earn the base 600, and each further one adds a step that is 100 larger than the one
// before: 3 give 600 + 400 = 1000, 4 give 1000 + 500 = 1500.
unsigned bonusFor(int enemies) {
  int bonus = 600;
  for (int k = 3; k <= enemies; ++k) {
    bonus += (k + 1) * 100;
  }
  return static_cast<unsigned>(bonus);
}

} // namespace

ComboSprite::ComboSprite(ui::Container& lvlPage)
    : SmTextField(300, 40, MenuConsts::ComboTextSize), _page(&lvlPage),
      _bonusText(addNew<SmTextField>(300, 35, MenuConsts::ComboTextSize)) {
  setColor(White);
  setText("Combo !");
  _bonusText->setColor(White);
  _bonusText->setY(30);
}

void ComboSprite::combo(int val) {
  if (inUse() || val < 2 || !_page) {
    return;
  }
  _page->addChild(base::share(this));
  setPosition(Menu::StageWidthM2() - width() / 2, Menu::StageHeightM2() - 3 * height());
  // The previous rise faded this sprite to 0, so alpha is reset before the next one.
  setAlpha(1);
  _rise = ui::animate(this, MenuConsts::ComboAnimTime, ui::Ease::InOut)
              .alpha(0)
              .y(y() - 5 * height())
              .onComplete({this, &ComboSprite::removeFromParent})
              .play(ui::gameAnimations());

  const unsigned bonus = bonusFor(val);
  _bonusText->setText("+ " + std::to_string(bonus));
  Poziom::ScoreNumber.setValue(Poziom::ScoreNumber.Value() + bonus);
}

} // namespace game
