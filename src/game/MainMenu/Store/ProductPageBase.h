#pragma once

#include "game/MainMenu/Store/StoreTextures.h"
#include "ui/Container.h"
#include "ui/Tween.h"

namespace game {

class AssetColection;
class SmButton;

/// The store's frame: background, exit button, the two tabs' buttons and titles, and the way it
/// opens and closes. Its origin is the middle of the stage.
class ProductPageBase : public ui::Container {
public:
  /// A page that is still closing is finished first: the two would share the strikes' pictures, the
  /// back key and the volume.
  ProductPageBase();

  /// What is added lies under the tab buttons.
  void addChild(const base::Ref<ui::Node>& child) override;
  void removeChild(const base::Ref<ui::Node>& child) override;

  /// Animates the page out, then takes it off its parent.
  void remove();
  /// While the page is animating out, this waits until it has left.
  void dispose() final;

protected:
  /// Calls back when the frame is laid out.
  void LoadResources(base::Callback<> onLoadedFunction);
  /// For what the subclass holds that may be off the page.
  virtual void disposeTabs() = 0;

  /// All but the buy button are the frame's own, and are freed with it.
  StoreTextures textures;
  base::Ref<ImageW> strikeText;
  base::Ref<ImageW> hammersText;
  base::Ref<SmButton> strikesBtn;
  base::Ref<SmButton> hammersBtn;

private:
  void loadButtons();
  void layOut();
  void open();
  void closed();

  base::Ref<AssetColection> _assets;
  base::Ref<AtfLoadedData> _background;
  base::Ref<AtfLoadedData> _strikesTitle;
  base::Ref<AtfLoadedData> _hammersTitle;
  base::Callback<> _onLaidOut;

  base::Ref<ui::Container> _content = base::make<ui::Container>();
  base::Ref<SmButton> _exitBtn;
  ui::TweenSlot _animation;
  bool _disposeWhenClosed = false;
};

} // namespace game
