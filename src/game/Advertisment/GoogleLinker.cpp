#include "game/Advertisment/GoogleLinker.h"

#include "BuildSettings.h"
#include "game/QuorvexAndroid.h"
#include "runtime/Application.h"
#include "runtime/Links.h"

#include <utility>

namespace game {

GoogleLinker::GoogleLinker() : GoogleLinker(settings::storePublisher, settings::storeAppId) {}

GoogleLinker::GoogleLinker(std::string publisher, std::string appId)
    : _publisher(std::move(publisher)), _appId(std::move(appId)) {}

void GoogleLinker::OpenPublisherPage() {
  open("market://search?q=pub:", _publisher);
}

void GoogleLinker::OpenAppPage() {
  open("market://details?id=", _appId);
}

void GoogleLinker::open(std::string_view prefix, std::string_view identity) {
  if (identity.empty()) {
    // A build without the identity has no such page. Nothing opens and the player stays, so the
    // exit on a later minimise is not held back.
    runtime::openAddress({});
    return;
  }
  QuorvexAndroid::CanExitOnDeactive = false;
  runtime::Application::instance().activated.add({this, &GoogleLinker::returned});
  runtime::openAddress(std::string(prefix).append(identity));
}

void GoogleLinker::returned() {
  QuorvexAndroid::CanExitOnDeactive = true;
  runtime::Application::instance().activated.remove({this, &GoogleLinker::returned});
}

} // namespace game
