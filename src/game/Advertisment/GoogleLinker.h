#pragma once

#include "base/Object.h"
#include "game/Advertisment/ILinker.h"

#include <string>
#include <string_view>

namespace game {

/// The store links of the Android edition. The game does not exit while the player is in the store.
class GoogleLinker final : public ILinker, public base::Object {
public:
  /// With the build's identities in the store.
  GoogleLinker();
  GoogleLinker(std::string publisher, std::string appId);

  bool IsOpenPublisherPageEnabled() const override { return true; }
  void OpenPublisherPage() override;
  bool IsOpenAppPageEnabled() const override { return true; }
  void OpenAppPage() override;

private:
  void open(std::string_view prefix, std::string_view identity);
  void returned();

  std::string _publisher;
  std::string _appId;
};

} // namespace game
