#pragma once

#include "base/Signal.h"
#include "game/MainMenu/UiExtensions/AtfLoadedData.h"

namespace game {

/// A picture that is loaded at its first use and then kept for the run, outside every page.
class LoadableAtfTexture final : public base::Object {
public:
  explicit LoadableAtfTexture(std::string name) : _name(std::move(name)) {}

  /// Calls back at once when the picture is loaded, otherwise when it arrives.
  void Get(const TextureCallback& onLoaded);

private:
  void arrived(const base::Ref<AtfLoadedData>& data);

  std::string _name;
  base::Ref<AtfLoadedData> _data;
  bool _isLoading = false;
  base::Signal<const base::Ref<AtfLoadedData>&> _listeners;
};

} // namespace game
