#pragma once

#include "ui/Image.h"

namespace game {

/// The game's image: it can report its disposal. It does not own its texture.
class ImageW : public ui::Image {
public:
  using Image::Image;

  void AddOnDisposeFun(const base::Callback<>& function);
  void RemoveOnDisposeFun(const base::Callback<>& function);

  /// Leaves its parent, then calls each function once, the last added first.
  void dispose() override;

private:
  std::vector<base::Callback<>> _onDispose;
};

} // namespace game
