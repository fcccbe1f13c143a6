#pragma once

#include "game/Ustawienia/SharedData.h"

namespace game {

/// What the player has not yet seen in the store. Only the toy hammer is ever announced as new.
class NewItemCounter final : public SharedData {
public:
  NewItemCounter();

  unsigned HammersUnShown() const { return _hammer7Shown ? 0 : 1; }
  unsigned StrikesUnShown() const { return 0; }
  bool Hammer7Shown() const { return _hammer7Shown; }

  // The tab has been opened.
  void HammersShown();
  void StrikesShown() const;

  std::string DataName() const override;
  void saveData(runtime::Store& store) const override;
  void loadData(const runtime::Store& store) override;

private:
  bool _hammer7Shown = false;
};

} // namespace game
