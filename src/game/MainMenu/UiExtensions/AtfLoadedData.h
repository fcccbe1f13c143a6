#pragma once

#include "base/Callback.h"
#include "game/Constants/AssetInfos/AssetInfo.h"

namespace ui {
class Texture;
}

namespace game {

class ImageW;

/// A loaded picture of the catalogue: its UI texture and the size at which it is shown.
class AtfLoadedData final : public base::Object {
public:
  /// Disposing the data disposes its `loader` too.
  AtfLoadedData(base::Ref<ui::Texture> texture, const AssetInfo& info,
                base::Object* loader = nullptr);

  /// Null once disposed.
  const base::Ref<ui::Texture>& AtfTexture() const { return _texture; }
  /// The catalogue's size, enlarged to the entry's share of the stage height when it is smaller.
  double Width() const { return _size.x; }
  double Height() const { return _size.y; }
  const std::string& Name() const { return _name; }

  /// A new image at the display size; null once disposed.
  base::Ref<ImageW> CreateImageFromTexture() const;

  /// Frees the texture for everything that shows it.
  void dispose() override;

private:
  base::Ref<ui::Texture> _texture;
  std::string _name;
  base::Vec2 _size;
  base::Weak<base::Object> _loader;
};

using TextureCallback = base::Callback<const base::Ref<AtfLoadedData>&>;

} // namespace game
