#pragma once

#include "game/MainMenu/UiExtensions/AtfLoadedData.h"
#include "ui/Container.h"
#include "ui/Tween.h"

namespace game {

class SmTextField;

/// The gold bar: slides down from the top edge and shows what is in the wallet.
class GoldPage final : public ui::Container {
public:
  explicit GoldPage(base::Callback<> onLoaded = {});

  static GoldPage* instance();

  void AddToStage();
  void RemoveFromStage();
  /// Still true while it slides out.
  bool isInStage() const { return onStage(); }

private:
  void layOut(const base::Ref<AtfLoadedData>& picture);
  void showGold();

  base::Callback<> _onLoaded;
  base::Ref<ui::Container> _content = addNew<ui::Container>();
  base::Ref<SmTextField> _goldText;
  ui::TweenSlot _slide;
};

} // namespace game
