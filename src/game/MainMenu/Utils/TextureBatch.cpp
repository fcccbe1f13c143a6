/*
 * Requests several pictures and counts down their arrivals.
 */
#include "game/MainMenu/Utils/TextureBatch.h"

#include "game/MainMenu/Utils/AssetColection.h"

namespace game {

void loadTextures(AssetColection& assets, std::initializer_list<TextureRequest> requests,
                  const base::Callback<>& onComplete) {
  // The full count stands before the first request, as a shared picture can arrive inside
  // LoadTexture.
  const auto awaited = base::make<std::size_t>(requests.size());
  for (const TextureRequest& request : requests) {
    const auto arrived = [request, awaited, onComplete](const base::Ref<AtfLoadedData>& data) {
      // Once the owner has gone, `into` no longer refers to a live member.
      if (!onComplete) {
        return;
      }
      request.into = data;
      if (--*awaited == 0) {
        onComplete();
      }
    };
    assets.LoadTexture(request.name, TextureCallback::unowned(arrived));
  }
}

} // namespace game
