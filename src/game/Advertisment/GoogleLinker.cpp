#include "game/Advertisment/GoogleLinker.h"

#include "BuildSettings.h"
#include "game/QuorvexAndroid.h"
#include "runtime/Application.h"
#include "runtime/Links.h"

namespace game {

void GoogleLinker::OpenPublisherPage() {
  open("market://search?q=pub:", settings::storePublisher);
}

void GoogleLinker::OpenAppPage() {
  open("market://details?id=", settings::storeAppId);
}

void GoogleLinker::open(std::string_view prefix, std::string_view identity) {
  QuorvexAndroid::CanExitOnDeactive = false;
  runtime::Application::instance().activated.add({this, &GoogleLinker::returned});
  // A build without the identity has no such page.
  runtime::openAddress(identity.empty() ? std::string() : std::string(prefix).append(identity));
}

void GoogleLinker::returned() {
  QuorvexAndroid::CanExitOnDeactive = true;
  runtime::Application::instance().activated.remove({this, &GoogleLinker::returned});
}

} // namespace game
