#pragma once

#include "base/Callback.h"

namespace game {

/// Anything that is bought with gold. "Cena" is its price.
class GameProductBase {
public:
  using OnBought = base::Callback<const GameProductBase&>;

  GameProductBase(OnBought onBought, unsigned cena, bool canBuy);

  void Refresh(OnBought onBought, unsigned cena, bool canBuy);

  unsigned Cena() const { return _cena; }

  /// Buys the product if it is for sale and the wallet can pay. The payment and whatever the
  /// callback saves reach the device together or not at all.
  bool Buy() const;

private:
  OnBought _onBought;
  unsigned _cena;
  bool _canBuy;
};

} // namespace game
