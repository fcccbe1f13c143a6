/*
 * Builds the two tabs of the store and switches between them. The frame loads first, then the buy
 * button, and then build makes both tabs, since their cards need those pictures at once. A counter
 * of open parts decides when loading is finished. Coming onto the stage opens the strikes tab, so
 * both tabs must be built by then.
 */
#include "game/MainMenu/Store/GameProductsPage.h"

#include "game/MainMenu/Buttons/BadgeButtons.h"
#include "game/MainMenu/Buttons/BuyBtnTextures.h"
#include "game/MainMenu/KeyboardHandler.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/Store/AtackUpgrade.h"
#include "game/MainMenu/Store/HammersPage.h"
#include "game/MainMenu/Store/NewItemCounter.h"
#include "game/MainMenu/Store/StoreHammer.h"
#include "game/MainMenu/Store/UpgradesPage.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "game/MlotekPackage/Inventory.h"
#include "game/Music/GameMusic.h"

#include <array>

namespace game {
namespace {

constexpr unsigned toyHammer = 7;
/// By price.
constexpr std::array hammerOrder{1U, toyHammer, 2U, 3U, 4U, 5U, 6U};
constexpr double volumeInStore = 0.5;

// Made at its first use, when it loads its saved state, and then shared by the pages and the badge
// counts.
NewItemCounter& newItemCounter() {
  static NewItemCounter counter;
  return counter;
}

} // namespace

GameProductsPage::GameProductsPage() {
  strikesBtn->triggerFun = {this, &GameProductsPage::openStrikesTab};
  hammersBtn->triggerFun = {this, &GameProductsPage::openHammersTab};
  KeyboardHandler::handleWhileOnStage(*this, {Menu::Instance(), &Menu::GamePoductsPageOff});
  addedToStage.add({this, &GameProductsPage::shown});
  removedFromStage.add({this, &GameProductsPage::left});
}

unsigned GameProductsPage::NewHammersCount() {
  return newItemCounter().HammersUnShown();
}

unsigned GameProductsPage::NewStrikesCount() {
  return newItemCounter().StrikesUnShown();
}

void GameProductsPage::startLoading() {
  LoadResources({this, [this] {
                   BuyBtnTextures::getBuyButtonTexture({this, &GameProductsPage::build});
                 }});
}

void GameProductsPage::disposeTabs() {
  // Both tabs are made in the same build, so one test covers them; they are null if the page goes
  // before that. One of them may be off the page and is not reached through its children.
  if (_swiat1) {
    _swiat1->dispose();
    _hammers->dispose();
  }
}

void GameProductsPage::build(const base::Ref<AtfLoadedData>& buyButton) {
  textures.buyButton = buyButton;
  // The building counts as a part itself. Without it, a first card whose picture is already there
  // would take the count from 1 to 0 and finish the loading with the other cards unbuilt.
  ++_partsToLoad;
  buildHammersTab();
  buildStrikesTab();
  partLoaded();
}

void GameProductsPage::buildHammersTab() {
  _hammers = base::make<HammersPage>(*this);
  for (const unsigned nr : hammerOrder) {
    // Read while building, before opening the hammers tab marks the hammer as seen, so the card
    // still pulses on that first visit.
    const bool isNew = nr == toyHammer && !newItemCounter().Hammer7Shown();
    _hammers->addCard(base::make<StoreHammer>(*_hammers, Inventory::hammer(nr), textures, isNew));
  }
  // Placed last, because the height comes from the cards.
  _hammers->setY(-_hammers->height() / 2);
}

void GameProductsPage::buildStrikesTab() {
  _swiat1 = base::make<UpgradesPage>(*this);
  const Inventory& inventory = *Inventory::instance();
  const base::Callback<> cardLoaded{this, &GameProductsPage::partLoaded};
  for (const auto& atack : {inventory.standartAtack, inventory.forwardAtack, inventory.comboAtack,
                            inventory.centralAtack, inventory.whirlAtack}) {
    // Counted before the card is made, as its constructor may already call partLoaded.
    ++_partsToLoad;
    _swiat1->addCard(base::make<AtackUpgrade>(cardLoaded, atack, textures));
  }
  _swiat1->setPosition(-Menu::StageWidthM2(), -_swiat1->height() / 2);
}

void GameProductsPage::partLoaded() {
  if (--_partsToLoad == 0) {
    finishLoading();
  }
}

void GameProductsPage::shown() {
  GameMusic::setGlobalVolume(volumeInStore);
  openStrikesTab();
}

void GameProductsPage::left() {
  GameMusic::setGlobalVolume(1);
}

void GameProductsPage::openStrikesTab() {
  newItemCounter().StrikesShown();
  StrikesBtn::updateCountInfo();
  StoreBtn::updateCountInfo();
  _hammers->removeFromStage();
  removeChild(hammersText);
  _swiat1->addToStage();
  addChild(strikeText);
  hammersBtn->setEnabled(true);
  strikesBtn->setEnabled(false);
}

void GameProductsPage::openHammersTab() {
  // The counter changes before the badges are updated, so that they read the new numbers.
  newItemCounter().HammersShown();
  HammersBtn::updateCountInfo();
  StoreBtn::updateCountInfo();
  _swiat1->removeFromStage();
  removeChild(strikeText);
  _hammers->addToStage();
  addChild(hammersText);
  strikesBtn->setEnabled(true);
  hammersBtn->setEnabled(false);
}

} // namespace game
