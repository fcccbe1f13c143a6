/*
 * Keeps a texture with the size to show it at, makes images from it, and frees it together with
 * its loader.
 */
#include "game/MainMenu/UiExtensions/AtfLoadedData.h"

#include "game/Main.h"
#include "game/MainMenu/UiExtensions/ImageW.h"
#include "ui/Stage.h"
#include "ui/Texture.h"

#include <utility>

namespace game {

AtfLoadedData::AtfLoadedData(base::Ref<ui::Texture> texture, const AssetInfo& info,
                             base::Object* loader)
    : _texture(std::move(texture)), _name(info.Name), _size(info.Size), _loader(loader) {
  const double leastHeight = info.ScreenHeightPercent * Main::uiView->stageHeight();
  // Small pictures grow in proportion, larger ones keep their size: with a least height of 200, 50
  // by 100 becomes 100 by 200. A height of zero is left out, as it would be divided by.
  if (_size.y > 0 && _size.y < leastHeight) {
    _size *= leastHeight / _size.y;
  }
}

base::Ref<ImageW> AtfLoadedData::CreateImageFromTexture() const {
  if (!_texture) {
    // This is the case after dispose.
    return nullptr;
  }
  auto image = base::make<ImageW>(_texture);
  image->setSize(Width(), Height());
  return image;
}

void AtfLoadedData::dispose() {
  // Keeps this object alive to the end, even if the calls below drop the last other reference.
  const auto self = base::hold(this);
  Object::dispose();
  _name.clear();
  // Emptied before it is disposed, so a repeated call finds nothing left to free.
  if (const auto texture = std::exchange(_texture, nullptr)) {
    texture->dispose();
  }
  if (const auto loader = std::exchange(_loader, nullptr).lock()) {
    loader->dispose();
  }
}

} // namespace game
