#pragma once

#include "game/MainMenu/Utils/LoadedComponent.h"

#include <string>

namespace game {

class ImageW;

/// Loads a batch of components and pictures, and calls back once when all of them are in.
///
///     LoaderEngine loader({this, &Page::layOut});
///     loader.registerComponent(_exitButton);
///     loader.registerImage("MainMenu/adds/star", _star);
///     loader.Load();
///
/// The engine itself need not be kept, but whoever registers a component holds it.
class LoaderEngine {
public:
  using ImageCallback = base::Callback<const base::Ref<ImageW>&>;

  explicit LoaderEngine(base::Callback<> onLoaded = {});

  /// A component that is in the batch already is left as it is.
  void registerComponent(const base::Ref<LoadedComponent>& component, bool registered = true);
  /// A picture of the catalogue, as an image at its display size.
  void registerImage(std::string name, ImageCallback onImage, bool registered = true);
  /// The same into `image`, a member of the owner of the batch's callback.
  void registerImage(std::string name, base::Ref<ImageW>& image, bool registered = true);

  /// The callback runs inside this call when everything was at hand, and never for an empty batch.
  void Load();

private:
  struct Batch;

  base::Ref<Batch> _batch;
  std::vector<base::Ref<LoadedComponent>> _queue;
};

} // namespace game
