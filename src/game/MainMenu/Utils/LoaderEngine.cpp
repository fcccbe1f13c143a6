#include "game/MainMenu/Utils/LoaderEngine.h"

#include "game/MainMenu/Menu.h"
#include "game/MainMenu/Utils/AssetColection.h"
#include "game/Utils/VectorUtils.h"

#include <utility>

namespace game {
namespace {

/// A picture of the catalogue as a member of a batch.
class loadedImage final : public base::Object, public LoadedComponent {
public:
  loadedImage(std::string name, LoaderEngine::ImageCallback onImage)
      : _name(std::move(name)), _onImage(std::move(onImage)) {}

private:
  void startLoading() override {
    // Nothing else holds it once the engine has gone.
    const auto arrived = [self = base::share(this)](const base::Ref<AtfLoadedData>& data) {
      self->_onImage(data->CreateImageFromTexture());
      self->finishLoading();
    };
    Menu::assetColection().LoadTexture(_name, {this, arrived}, registered);
  }

  std::string _name;
  LoaderEngine::ImageCallback _onImage;
};

} // namespace

/// Held by the listeners of the components that it waits for.
struct LoaderEngine::Batch {
  base::Callback<> onLoaded;
  std::size_t awaited = 0;

  void oneLess() {
    if (--awaited == 0) {
      onLoaded();
    }
  }
};

LoaderEngine::LoaderEngine(base::Callback<> onLoaded)
    : _batch(base::make<Batch>(Batch{std::move(onLoaded)})) {}

void LoaderEngine::registerComponent(const base::Ref<LoadedComponent>& component, bool registered) {
  if (!VectorUtils::contains(_queue, component)) {
    component->registered = registered;
    _queue.push_back(component);
  }
}

void LoaderEngine::registerImage(std::string name, ImageCallback onImage, bool registered) {
  registerComponent(base::make<loadedImage>(std::move(name), std::move(onImage)), registered);
}

void LoaderEngine::registerImage(std::string name, base::Ref<ImageW>& image, bool registered) {
  const auto keep = [batch = _batch, &image](const base::Ref<ImageW>& loaded) {
    if (batch->onLoaded) {
      image = loaded;
    }
  };
  registerImage(std::move(name), ImageCallback::unowned(keep), registered);
}

void LoaderEngine::Load() {
  if (_queue.empty()) {
    return;
  }
  const auto batch = _batch;
  // This call counts as one, so that the batch cannot end before every component has been asked.
  ++batch->awaited;
  for (const auto& component : std::exchange(_queue, {})) {
    if (!component->isLoaded()) {
      ++batch->awaited;
      component->onLoaded(LoadedComponent::Listener::unowned([batch] { batch->oneLess(); }));
      component->Load();
    }
  }
  batch->oneLess();
}

} // namespace game
