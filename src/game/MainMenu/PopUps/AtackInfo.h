#pragma once

#include "game/MainMenu/PopUps/popUp.h"
#include "game/MainMenu/Utils/LoadedComponent.h"

namespace game {

class LoadableImage;
class SmButton;

/// The window that explains a strike: its comic as one strip to drag, a line of text and an exit
/// button. Hold it while it loads, then put it on the stage itself. It is shown once.
class AtackInfo final : public popUp, public LoadedComponent {
public:
  AtackInfo(const Listener& onLoaded, std::string imagePath, std::string UpgradeInfo);

protected:
  void startLoading() override;

private:
  void layOut();
  base::Ref<ui::Container> makeStrip() const;
  void close();

  base::Ref<SmButton> _exit;
  base::Ref<LoadableImage> _comic;
  std::string _upgradeInfo;
};

} // namespace game
