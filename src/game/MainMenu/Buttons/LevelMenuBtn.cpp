/*
 * Builds a level card whose stars, high score and all-bananas mark live in three containers that
 * exist from construction. Setters and arriving pictures fill these containers in whatever order
 * they come, and decorate hangs them on the card once its own picture has loaded. The star count
 * is kept apart from the star images, so it can be set before there are images to show.
 */
#include "game/MainMenu/Buttons/LevelMenuBtn.h"

#include "base/Error.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/AssetsPackage/MenuAssets.h"
#include "game/MainMenu/Map/LevelMenu.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Widgets/SmTextField.h"

#include <array>

namespace game {
namespace {

/// The top left corners of the star places in the card's picture.
constexpr std::array<ui::Point, 3> starPlaces{{{48, 190}, {98, 190}, {148, 190}}};
constexpr double captionTop = 5;

base::Ref<SmTextField> caption(double height, double fontSize, unsigned stroke) {
  auto text = base::make<SmTextField>(100, height, fontSize);
  text->setColor(SmTextField::White);
  text->setTextStroke(stroke);
  return text;
}

} // namespace

LevelMenuBtn::LevelMenuBtn(std::string assetName, LevelMenu& menu, TimeOfDay pora)
    : SmButton(std::move(assetName)), _scoreValue(caption(30, 20, 4)),
      _scoreTitle(caption(25, 15, 3)) {
  _scoreTitle->setText("highscore:");
  _scoreTitle->setY(captionTop);
  // The value starts halfway down the title's field: with a title 25 high, at 5 + 12.5 = 17.5.
  _scoreValue->setY(captionTop + _scoreTitle->height() / 2);
  _highScore->addChild(_scoreValue);
  _highScore->addChild(_scoreTitle);
  _highScore->visible = false;

  triggerFun = {&menu, [&menu, pora] { menu.playLevel(pora); }};
  onLoaded({this, &LevelMenuBtn::decorate});
  Grafika::getStarTexture({this, &LevelMenuBtn::starArrived});
}

void LevelMenuBtn::setStars(unsigned stars) {
  // A count above 3 is stored as 0 and shown before the throw, so a caller that catches the error
  // has a card without stars, not with old ones.
  const bool valid = stars <= starPlaces.size();
  _starCount = valid ? stars : 0;
  showStars();
  if (!valid) {
    throw base::Error("Could not set stars in LevelMenuBtn for value = " + std::to_string(stars));
  }
}

void LevelMenuBtn::DrawHighScores(unsigned score) {
  _highScore->visible = score > 0;
  _scoreValue->setText(std::to_string(score));
}

void LevelMenuBtn::setAllBananasSaved(bool saved) {
  _allBananas->visible = saved;
  // The picture is requested only once a mark is needed; when it is there, later calls just switch
  // its visibility.
  if (saved && _allBananas->children().empty()) {
    MenuAssets::getAllBananasRewardTex({this, &LevelMenuBtn::markArrived});
  }
}

void LevelMenuBtn::onBegan(const ui::TouchEvent& /*event*/) {
  // A pressed card grows, so it must be drawn above its neighbours.
  bringToFront();
}

void LevelMenuBtn::starArrived(const base::Ref<AtfLoadedData>& picture) {
  for (const ui::Point place : starPlaces) {
    const auto star = picture->CreateImageFromTexture();
    star->setPosition(place.x, place.y);
    _stars->addChild(star);
  }
  // Applies a count that was set before the images arrived.
  showStars();
}

void LevelMenuBtn::markArrived(const base::Ref<AtfLoadedData>& picture) {
  _allBananas->addChild(picture->CreateImageFromTexture());
}

void LevelMenuBtn::showStars() {
  unsigned place = 0;
  for (const auto& star : _stars->children()) {
    // With a count of 2, places 0 and 1 are shown and place 2 is hidden. Without images the loop
    // does nothing.
    star->visible = place++ < _starCount;
  }
}

void LevelMenuBtn::decorate() {
  // The captions are made 100 wide, as the card's real width is known only after loading.
  const double cardWidth = mContents()->width();
  _scoreTitle->setWidth(cardWidth);
  _scoreValue->setWidth(cardWidth);
  for (const auto& part : {_stars, _highScore, _allBananas}) {
    mContents()->addChild(part);
  }
}

} // namespace game
