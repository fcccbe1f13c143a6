/*
 * Sells a product for gold: the wallet pays first, and the callback runs only if that succeeds.
 */
#include "game/Products/GameProductBase.h"

#include "game/Ustawienia/Gold.h"

namespace game {

GameProductBase::GameProductBase(OnBought onBought, unsigned cena, bool canBuy)
    : _onBought(std::move(onBought)), _cena(cena), _canBuy(canBuy) {}

void GameProductBase::Refresh(OnBought onBought, unsigned cena, bool canBuy) {
  *this = GameProductBase(std::move(onBought), cena, canBuy);
}

bool GameProductBase::Buy() const {
  const runtime::FlushGroup purchase;
  // A product that is not for sale never reaches the wallet.
  if (!_canBuy || !Gold::instance().Buy(*this)) {
    return false;
  }
  _onBought(*this);
  return true;
}

} // namespace game
