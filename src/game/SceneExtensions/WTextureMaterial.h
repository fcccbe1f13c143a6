#pragma once

#include "base/Signal.h"
#include "scene/Material.h"

namespace game {

/// A texture material that takes the fog of the time of day until it is disposed.
class WTextureMaterial : public scene::TextureMaterial {
public:
  explicit WTextureMaterial(base::Ref<gpu::Texture> texture = nullptr, bool smooth = true,
                            bool repeat = false, bool mipmap = true);

  void addOnDispose(const base::Callback<>& listener) { _onDispose.add(listener); }
  void dispose() override;

private:
  base::Signal<> _onDispose;
};

} // namespace game
