#pragma once

#include "ui/Container.h"

#include <array>

namespace game {

class ImageW;
class MyTimer;
class YesNoPopUp;

/// The two hints before the very first play, each with a pair of pictures that take turns: how to
/// turn the camera, and how to strike. It starts when it is made.
class Tutorial final : public ui::Container {
public:
  explicit Tutorial(base::Callback<> onEnd);

private:
  struct Step {
    base::Ref<YesNoPopUp> hint;
    std::array<base::Ref<ImageW>, 2> pictures;
  };

  void loaded();
  void showStep();
  void showPicture(std::size_t index);
  void nextStep();

  base::Callback<> _onEnd;
  std::array<Step, 2> _steps;
  std::size_t _step = 0;
  base::Ref<MyTimer> _pictureTimer;
};

} // namespace game
