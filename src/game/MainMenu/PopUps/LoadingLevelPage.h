#pragma once

#include "ui/Container.h"
#include "ui/Tween.h"

namespace game {

/// The black screen with a picture that is up while a level loads.
class LoadingLevelPage final : public ui::Container {
public:
  LoadingLevelPage();

  static const base::Ref<LoadingLevelPage>& Instance();

  /// Fades out, leaves its parent and then calls `endFun`.
  void remove(base::Callback<> endFun = {});

private:
  void fadedOut();

  ui::TweenSlot _fade;
  base::Callback<> _endFun;
};

} // namespace game
