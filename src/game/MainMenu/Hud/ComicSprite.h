#pragma once

#include "ui/Container.h"
#include "ui/Image.h"

namespace game {

/// The comic caption of a smash or a boom. It grows out of the middle of the screen, fades and
/// disposes of itself. Making one for a super smash or a boom adds its bonus to the level's score.
class ComicSprite final : public ui::Container {
public:
  enum class Type { SMASH, BOOM };

  /// `power` is the hit's, in percent.
  explicit ComicSprite(Type type, double power = 0);

private:
  void play();

  base::Ref<ui::Image> _picture;
  bool _earnsBonus;
};

} // namespace game
