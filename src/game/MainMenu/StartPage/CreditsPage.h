#pragma once

#include "game/MainMenu/Utils/LoadedComponent.h"
#include "ui/Container.h"

namespace game {

class DragableSprite;
class ImageW;
class SmButton;

/// The credits, over the current page. They scroll by themselves and can be dragged.
class CreditsPage final : public ui::Container, public LoadedComponent {
public:
  /// Does nothing while the credits are loading or up.
  static void Show();

  CreditsPage();

private:
  void startLoading() override;
  void layOut();
  void addTexts(double top);
  void scroll();
  void HideCredits();

  base::Ref<DragableSprite> _strip;
  base::Ref<ImageW> _picture;
  base::Ref<SmButton> _exit;
};

} // namespace game
