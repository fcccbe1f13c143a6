#pragma once

#include "game/MainMenu/Buttons/SmButton.h"

namespace game {

/// The sound switch: a speaker, crossed out while the sound is off.
class SoundBtn final : public SmButton {
public:
  explicit SoundBtn(bool soundOn);

private:
  void loadCross();
  void crossArrived(const base::Ref<AtfLoadedData>& data);
  void toggle();

  bool _soundOn;
  base::Ref<ImageW> _cross;
};

} // namespace game
