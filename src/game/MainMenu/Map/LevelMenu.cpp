/*
 * Lays out one card for each time of day that the chosen level offers and starts the level from
 * the card picked. The three cards are made and loaded once, and `init` reuses them: it empties
 * the row, then scales, fills and adds those on offer. It has to run before `playLevel`, which
 * reads the `_level` it stores.
 */
#include "game/MainMenu/Map/LevelMenu.h"

#include "game/Main.h"
#include "game/MainMenu/Buttons/LevelMenuBtn.h"
#include "game/MainMenu/Map/LevelButton.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/Utils/LoaderEngine.h"
#include "game/PoziomyPackage/MemPoziom.h"
#include "ui/Texture.h"

namespace game {
namespace {

constexpr double leastCardShare = 0.35;

} // namespace

LevelMenu::LevelMenu(Main& main)
    : _main(main), _row(addNew<ui::Container>()), _cards{base::make<DayBtn>(*this),
                                                         base::make<AfterNoonBtn>(*this),
                                                         base::make<NightBtn>(*this)} {}

void LevelMenu::startLoading() {
  LoaderEngine loader({this, [this] { finishLoading(); }});
  for (const auto& card : _cards) {
    loader.registerComponent(card, registered);
  }
  loader.Load();
}

void LevelMenu::init(const LevelButton& lvl) {
  _level = &lvl.level();
  _row->removeChildren();
  ui::Point size{0, 0};
  for (const TimeOfDay pora : timesOfDay) {
    if (!_level->offers(pora)) {
      continue;
    }
    // The index has to agree with the order in which the constructor makes the cards: day,
    // afternoon, night.
    const auto& card = _cards[indexOf(pora)];
    // Measured on the card's inner picture, so the scale set by an earlier `init` does not add up.
    const ui::Point face(card->mUpState()->width(), card->mUpState()->height());
    // Cards grow to at least 0.35 of the stage height but are never shrunk: at a height of 1000, a
    // card 250 high gets 1.4, and one 400 high stays at 1.
    card->setScale(std::max(1.0, leastCardShare * Menu::StageHeight() / face.y));
    card->setX(size.x);
    size = {size.x + face.x * card->scaleX(), face.y * card->scaleY()};

    const MemLevel& record = _level->getMemLevel(pora);
    card->setStars(static_cast<unsigned>(record.gwiazdy()));
    card->setAllBananasSaved(record.AllBananasSaved());
    card->DrawHighScores(static_cast<unsigned>(record.score()));
    _row->addChild(card);
  }
  _row->setPosition(-size.x / 2, -size.y / 2);
  setTloHeight(size.y + 50);
}

void LevelMenu::playLevel(TimeOfDay pora) {
  // Starting the level disposes of this window while the method is still running.
  const auto self = base::hold(this);
  _main.Level(_level->rozdzial(), _level->nr(), pora);
  removeFromParent();
}

void LevelMenu::dispose() {
  // Cards not on offer are outside the row, so they are disposed of one by one here.
  for (const auto& card : _cards) {
    card->dispose();
  }
  popUp::dispose();
}

} // namespace game
