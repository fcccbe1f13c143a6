/*
 * Draws one level of the map as locked or unlocked and leads the player through unlocking it for
 * coins. Once the button's own picture is in, four shared pictures are requested; each arrival
 * calls `Refresh`, which does nothing until all four are there and then picks the look from the
 * level's record. The look also sets what a tap does: play the level, or open the message that
 * leads through `showUnlockInfo` and `askToUnlock` to a purchase. Either answer ends in
 * `closeQuestion`, which has the map refresh its levels.
 */
#include "game/MainMenu/Map/LevelButton.h"

#include "game/AssetsPackage/Grafika.h"
#include "game/AssetsPackage/MenuAssets.h"
#include "game/Constants/Positions.h"
#include "game/MainMenu/Buttons/BuyBtnTextures.h"
#include "game/MainMenu/Map/SwiatMapBase.h"
#include "game/MainMenu/PopUps/InfoPopUp.h"
#include "game/MainMenu/PopUps/YesNoPopUp.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Widgets/Markup.h"
#include "game/PoziomyPackage/MemPoziom.h"
#include "ui/Button.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr double reachableAlpha = 0.7;
constexpr double unreachableAlpha = 0.3;

} // namespace

LevelButton::LevelButton(SwiatMapBase& map, const MemPoziom& level, std::string picture)
    : SmButton(std::move(picture)), _map(map), _level(level) {
  // Transparent until `Refresh` has chosen a look, so the button is not seen half dressed.
  setAlpha(0);
  onLoaded({this, &LevelButton::fetchSharedPictures});
}

void LevelButton::fetchSharedPictures() {
  // Makes a callback that stores its picture in the given member and tries `Refresh` again. The
  // pictures may therefore arrive in any order, and the last one completes the button.
  const auto into = [this](base::Ref<AtfLoadedData>& picture) {
    return TextureCallback(this, [this, &picture](const base::Ref<AtfLoadedData>& data) {
      picture = data;
      Refresh();
    });
  };
  Grafika::getDisabledTexture(into(_lockPicture));
  Grafika::getStarTexture(into(_starPicture));
  BuyBtnTextures::getUnlockNowButtonTexture(into(_unlockNowPicture));
  MenuAssets::getAllBananasRewardTex(into(_allBananasPicture));
}

void LevelButton::Refresh() {
  // The map may also call this before the pictures are in. Nothing is lost by returning, as the
  // last arrival calls it again.
  if (!_lockPicture || !_starPicture || !_unlockNowPicture || !_allBananasPicture) {
    return;
  }
  if (_level.Odblokowany()) {
    showUnlocked();
  } else {
    showLocked();
  }
}

void LevelButton::showLocked() {
  blendMode = ui::BlendMode::Erase;
  // A level that is not `Visible` is fainter and ignores taps, so the offer to unlock cannot be
  // reached from it.
  touchable = _level.Visible();
  setAlpha(touchable ? reachableAlpha : unreachableAlpha);
  triggerFun = {this, &LevelButton::showUnlockInfo};
  // `Refresh` may run many times on a locked level, and the lock is added only the first time.
  if (!_lock) {
    const base::Vec2 centre =
        Positions::LevelButtonDisabledPosition(_level.nr(), _level.rozdzial());
    _lock = _lockPicture->CreateImageFromTexture();
    _lock->centreOn(centre.x, centre.y);
    _lock->blendMode = ui::BlendMode::Screen;
    _lock->touchable = false;
    addChild(_lock);
  }
}

void LevelButton::showUnlocked() {
  blendMode = ui::BlendMode::Normal;
  touchable = true;
  setAlpha(1);
  triggerFun = {this, [this] { _map.playPoziom(*this); }};
  // Emptying `_lock` along with removing it keeps `showLocked` correct, since that builds a lock
  // only when the member is null.
  removeChild(std::exchange(_lock, nullptr));
  // The star count and the bananas picture are added once; later refreshes leave them as they are.
  if (!std::exchange(_decorated, true)) {
    addStarCount();
    if (_level.AllBananasInAllLevelsSaved()) {
      mContents()->addChild(_allBananasPicture->CreateImageFromTexture());
    }
  }
}

void LevelButton::addStarCount() {
  const ui::Rect face = button->bounds();
  const auto star = _starPicture->CreateImageFromTexture();
  // The star's left edge is 1.7 star widths left of the face's middle, and the count starts at its
  // right edge. On a face 200 wide with a star 40 wide, the star is at 32 and the text at 72.
  star->setPosition(face.width / 2 - 1.7 * star->width(), face.height);
  addChild(star);

  const auto count = addNew<SmTextField>(face.width, 2 * star->height(), 40);
  count->setHAlign(ui::HAlign::Left);
  count->setVAlign(ui::VAlign::Top);
  count->setPosition(star->bounds().right(), star->y() - 10);
  count->setText(": " + std::to_string(_level.ColectedStars()) + "/" +
                 std::to_string(_level.MaxStars()));
}

void LevelButton::showUnlockInfo() {
  const std::string stars =
      highlighted(std::to_string(_level.StarsToUnlock()) + " stars", 1.2 * InfoPopUp::TextSize());
  const auto window = InfoPopUp::ShowInfo("you must colect at least " + stars +
                                              " from previous level to unlock this one.",
                                          true, SmTextField::White);

  const auto unlockNow = window->addNew<SmButton>(_unlockNowPicture->AtfTexture());
  unlockNow->Load();
  // On a tall screen the letters grow with its height while the stage stays 1024 wide, so the
  // message wraps onto a second line that would reach under the button: then the button moves
  // down below it, and the band grows by as much at both edges, so the button keeps its place
  // against the band's lower edge.
  constexpr double gapUnderText = 10;
  const double top = std::max(unlockNow->height() / 2, window->textBottom() + gapUnderText);
  unlockNow->setPosition(-unlockNow->width() / 2, top);
  // The message goes away before the question is made, so the two windows do not stand on top of
  // each other.
  unlockNow->triggerFun = {this, [this, &message = *window] {
                             message.remove();
                             askToUnlock();
                           }};
  // With a button 60 high and text ending at 50, `top` is 60 and the band grows by 60 + 2 * (60 -
  // 30) = 120. With text ending at 10, `top` is 30, the second term is zero and the band grows by
  // 60.
  popUp::setTloHeight(popUp::tloHeight() + unlockNow->height() +
                      2 * (top - unlockNow->height() / 2));
}

void LevelButton::askToUnlock() {
  // Kept in a member because the window has to last through loading and until an answer comes.
  _question = base::make<YesNoPopUp>();
  _question->setUseAsHtml(true);
  _question->setText("Unlock this level for " + highlighted(std::to_string(_level.UnlockPrice())) +
                     " coins?");
  _question->setOnYes({this, [this] {
                         // The purchase comes before `closeQuestion`, so the refresh there reads
                         // the level's record after it.
                         _level.UnlockProduct().Buy();
                         closeQuestion();
                       }});
  _question->setOnNo({this, &LevelButton::closeQuestion});
  // Set before `Load`, so the report is not missed even if loading finishes at once.
  _question->onLoaded({this, [this] { _question->addToStage(); }});
  _question->Load();
}

void LevelButton::closeQuestion() {
  _question->remove();
  _map.refreshLevels();
}

} // namespace game
