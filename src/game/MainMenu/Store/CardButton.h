#pragma once

#include "game/MainMenu/UiExtensions/AtfLoadedData.h"
#include "ui/Button.h"

namespace game {

class SmTextField;

/// A button on a card of the store. The card moves with the finger, so the button never sees the
/// finger leave; a touch that travels on the stage is a swipe, and does not fire it.
class CardButton : public ui::Button {
public:
  CardButton(const AtfLoadedData& picture, base::Callback<> onTap);

private:
  void followFinger(ui::TouchEvent& event);

  base::Callback<> _onTap;
  ui::Touch _press;
  bool _pressed = false;
  bool _released = false;
};

/// A card's button that shows a price.
class PriceButton final : public CardButton {
public:
  PriceButton(const AtfLoadedData& picture, unsigned price, base::Callback<> onTap);

  void setPrice(unsigned price);

private:
  base::Ref<SmTextField> _price;
};

} // namespace game
