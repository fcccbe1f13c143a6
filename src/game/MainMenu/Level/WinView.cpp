/*
 * Shows the result of a won level as a chain of tweens. Loading leads to `layOut`, which places
 * the picture first, since texts and badges are positioned from its bounds, and keeps the badges
 * hidden. `present` then starts two counts that write `_tmpGoldVal` and `_tmpScoreVal`, and
 * `showCounters` prints both fields at every update. The rest hangs on those counts: the score's
 * start pops the stars, its end may show the high score badge, and the gold's end may show the
 * bananas badge.
 */
#include "game/MainMenu/Level/WinView.h"

#include "game/Animation/Animations.h"
#include "game/Constants/GoldRewards.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/MainMenu/Widgets/SmTextField.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/Music/GameSound.h"
#include "game/PoziomyPackage/Poziom.h"

namespace game {
namespace {

struct StarPlace {
  /// In the win picture.
  ui::Point centre;
  double degrees;
  const char* sound;
};

constexpr std::array<StarPlace, 3> starPlaces{{
    {{144, 117}, -30, "/music/inne/points/1.mp3"},
    {{247, 89}, 0, "/music/inne/points/2.mp3"},
    {{348, 118}, 30, "/music/inne/points/3.mp3"},
}};
constexpr double scoreBoxHeight = 100;

// Seconds.
constexpr double goldCountTime = 2;
constexpr double scoreCountDelay = 1;
constexpr double scoreCountTime = 1.3;
constexpr double starsDelay = 0.5;
constexpr double starsTime = 1;
constexpr double glowTime = 3600;

/// Makes the image turn and scale about its middle, and puts that at `centre`.
void pin(ui::Image& image, ui::Point centre) {
  image.setPivot(image.area().width / 2, image.area().height / 2);
  image.setPosition(centre.x, centre.y);
}

// Reveals a hidden badge at a tenth of its size and springs it to full size within a second. The
// tween is returned so that the caller can hang an `onComplete` on it.
base::Ref<ui::Tween> pop(const base::Ref<ui::Node>& badge) {
  badge->visible = true;
  badge->setScale(0.1);
  return Animations::Add(ui::animate(badge, 1, ui::Ease::OutElastic).scale(1));
}

} // namespace

void WinView::startLoading() {
  LoaderEngine loader({this, &WinView::layOut});
  loader.registerImage("MainMenu/end menu/tlo", _picture);
  loader.registerImage("MainMenu/end menu/tlo2", _goldPanel);
  for (auto& star : _stars) {
    loader.registerImage("MainMenu/end menu/star", star);
  }
  loader.registerImage("MainMenu/end menu/allBananas", _allBananas);
  loader.registerImage("MainMenu/end menu/high-score", _highScorePicture);
  loader.registerImage("MainMenu/end menu/focus", _glow);
  loader.Load();
}

void WinView::layOut() {
  _picture->setPosition(-_picture->width() / 2, 5 - Menu::StageHeightM2());
  addChild(_picture);
  _goldPanel->setPosition(-_goldPanel->width(), _goldTop);
  addChild(_goldPanel);
  layOutTexts(_picture->bounds());
  layOutBadges(_picture->bounds());
  finishLoading();
}

void WinView::layOutTexts(const ui::Rect& picture) {
  const auto addText = [&](double width, double size, double x, double y) {
    auto text = addNew<SmTextField>(width, scoreBoxHeight, size);
    text->setVAlign(ui::VAlign::Top);
    text->setPosition(x, y);
    return text;
  };
  _goldText = addText(Menu::StageWidthM2(), 55, 0, _goldTop - 10);
  _goldText->setHAlign(ui::HAlign::Left);

  const double scoreBottom = picture.bottom() + 10;
  // The score box ends 10 below the picture and the high score line begins there. With the
  // picture's bottom at 200, the score box spans 110 to 210 and the line starts at 210.
  _scoreText = addText(picture.width, 70, picture.x, scoreBottom - scoreBoxHeight);
  _scoreText->setColor(SmTextField::White);
  _highScoreText = addText(picture.width, 25, picture.x, scoreBottom);
  _highScoreText->setColor(SmTextField::White);
}

void WinView::layOutBadges(const ui::Rect& picture) {
  const auto addHidden = [&](const base::Ref<ui::Node>& badge) {
    badge->visible = false;
    addChild(badge);
  };
  for (std::size_t i = 0; i < _stars.size(); ++i) {
    // The star centres are measured inside the picture, so its corner is added: with the picture
    // at (-250, -300), the first star's centre lands on (-106, -183).
    pin(*_stars[i], ui::Point(picture.x, picture.y) + starPlaces[i].centre);
    _stars[i]->setRotation(base::toRadians(starPlaces[i].degrees));
    addHidden(_stars[i]);
  }
  pin(*_allBananas, {picture.x, picture.bottom()});
  addHidden(_allBananas);

  // These two positions are relative to the badge that holds both images, so one pop scales them
  // together about the badge's own origin, the picture's lower right corner. The glow goes in
  // first and so lies behind.
  pin(*_glow, {20, -35});
  pin(*_highScorePicture, {0, 0});
  _highScoreBadge = base::make<ui::Container>();
  _highScoreBadge->addChild(_glow);
  _highScoreBadge->addChild(_highScorePicture);
  _highScoreBadge->setPosition(picture.right(), picture.bottom());
  addHidden(_highScoreBadge);
}

void WinView::present(const LevelOutcome& outcome, unsigned stars) {
  // This must still be the record from before this win. Were it already raised to the new result,
  // the comparison below would fail and the badge would not appear.
  const unsigned oldHighScore = Poziom::HighScoreNumber.Value();
  _highScoreText->visible = oldHighScore > 0;
  _highScoreText->setText(std::to_string(oldHighScore) + " : High Score");
  showCounters();

  Animations::Add(ui::animate(this, goldCountTime, ui::Ease::InOut)
                      .to(&WinView::_tmpGoldVal, outcome.coins)
                      .onUpdate({this, &WinView::showCounters})
                      .onComplete({this, &WinView::goldCounted}));
  const auto scoreCount = Animations::Add(ui::animate(this, scoreCountTime, ui::Ease::InOut)
                                              .to(&WinView::_tmpScoreVal, outcome.result)
                                              .delay(scoreCountDelay)
                                              .onStart({this, [this, stars] { popStars(stars); }})
                                              .onUpdate({this, &WinView::showCounters}));
  // A result that only equals the record does not count, and neither does one that earned no
  // stars.
  if (outcome.result > oldHighScore && stars > 0) {
    scoreCount->onComplete = {this, &WinView::celebrateHighScore};
    // One radian a second.
    Animations::Add(ui::animate(_glow, glowTime).rotation(glowTime));
  }
}

void WinView::showCounters() {
  _goldText->setText(std::to_string(base::toInt(_tmpGoldVal)));
  _scoreText->setText(std::to_string(base::toInt(_tmpScoreVal)));
}

void WinView::goldCounted() {
  if (Poziom::SavedAllBananasForFirstTime) {
    // The reward joins the shown gold only once the badge has finished popping: 120 coins and a
    // reward of 50 would jump from 120 to 170.
    pop(_allBananas)->onComplete = {this, [this] {
                                      _tmpGoldVal += GoldRewards::AllBananasReward;
                                      showCounters();
                                    }};
  }
}

// Runs as the score count starts. The stars share `starsTime` and pop one after another: with two,
// each takes 0.5 seconds, and they begin 0.5 and 1 second after this call. `stars` indexes
// `_stars`, so it may not exceed 3.
void WinView::popStars(unsigned stars) {
  GameSound::playOnce("/music/inne/score.mp3");
  const base::Callback<> showMood{this, [stars] { Mlotek::instance()->PlayMoodAnim(stars); }};
  // With no stars there is no last tween to carry the mood animation, so it plays at once.
  if (stars == 0) {
    showMood();
  }
  for (unsigned i = 0; i < stars; ++i) {
    const double each = starsTime / stars;
    _stars[i]->visible = true;
    _stars[i]->setScale(0);
    // Only the last star's tween gets `showMood`, so the animation plays once, after all the stars
    // are out.
    Animations::Add(ui::animate(_stars[i], each, ui::Ease::OutElastic)
                        .scale(1)
                        .delay(starsDelay + i * each)
                        .onStart({this, [i] { GameSound::playOnce(starPlaces[i].sound); }})
                        .onComplete(i + 1 == stars ? showMood : nullptr));
  }
}

void WinView::celebrateHighScore() {
  GameSound::playOnce("/music/inne/highScore.mp3");
  // By now the score has counted past the record, so the line is reworded to call it the old one.
  _highScoreText->setText("Old Hight Score : " + Poziom::HighScoreNumber.toString());
  pop(_highScoreBadge);
}

} // namespace game
