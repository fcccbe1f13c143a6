#pragma once

#include "game/MainMenu/Utils/LoadedComponent.h"
#include "game/Ustawienia/SharedData.h"
#include "ui/Container.h"

namespace game {

class ImageW;
class SmButton;

/// The news page. Once it has been on the stage, it counts as seen for good.
class LatestNews final : public ui::Container, public LoadedComponent, public SharedData {
public:
  LatestNews();

  bool Shown() const { return _shown; }

  std::string DataName() const override { return "newHammer_ToyHammerNews"; }
  void saveData(runtime::Store& store) const override { store.set("shown", _shown); }
  void loadData(const runtime::Store& store) override { _shown = store.getBool("shown"); }

private:
  void startLoading() override;
  void layOut();
  void markShown();

  bool _shown = false;
  base::Ref<ImageW> _picture;
  base::Ref<SmButton> _exit;
};

} // namespace game
