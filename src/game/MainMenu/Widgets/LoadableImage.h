#pragma once

#include "game/MainMenu/UiExtensions/AtfLoadedData.h"
#include "game/MainMenu/Utils/LoadedComponent.h"
#include "ui/Container.h"

namespace game {

/// A picture of the catalogue that loads itself on demand. It is empty until then.
class LoadableImage : public ui::Container, public LoadedComponent {
public:
  explicit LoadableImage(std::string assetName) : _assetName(std::move(assetName)) {}

  /// Null until loaded.
  base::Ref<ui::Texture> texture() const { return _data ? _data->AtfTexture() : nullptr; }

  /// Also frees the texture, for everything on the page that shows it.
  void deepDispose();

protected:
  void startLoading() override;

private:
  void arrived(const base::Ref<AtfLoadedData>& data);

  std::string _assetName;
  base::Ref<AtfLoadedData> _data;
};

} // namespace game
