#pragma once

#include "game/MainMenu/Utils/LoadedComponent.h"
#include "ui/Container.h"

namespace game {

class levelPage;
class SmButton;
class SmTextField;
class YesNoPopUp;

/// Stands over a level until play begins, and sells extra bananas for that play.
class StartLevelMenu final : public ui::Container, public LoadedComponent {
public:
  explicit StartLevelMenu(levelPage& lp);

  void ShowMenu();

private:
  void startLoading() override;
  void layOut();
  void updateTexts();

  void offerBanana();
  void closeOffer();
  void buyBanana();
  void bananaBought();

  void start();

  levelPage& _page;
  /// All but the dim layer. It makes way for the offer, which stands in the same place.
  base::Ref<ui::Container> _controls;
  base::Ref<SmButton> _startButton;
  base::Ref<SmButton> _addButton;
  base::Ref<SmTextField> _defendText;
  base::Ref<ui::Container> _extraBananas;
  base::Ref<SmTextField> _extrasLeftText;
  base::Ref<YesNoPopUp> _offer;
};

} // namespace game
