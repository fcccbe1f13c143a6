/*
 * Records the addresses asked for and, once `setBrowserEnabled` allows it, passes them to SDL to
 * open.
 */
#include "runtime/Links.h"

#include "base/Error.h"

#include <SDL.h>

namespace runtime {
namespace {

std::vector<std::string> opened;
bool browserEnabled = false;

} // namespace

void openAddress(const std::string& address) {
  // Recorded before any check, so an address that is not opened, or fails to open, is listed too.
  opened.push_back(address);
  if (address.empty()) {
    base::warn("this link has no address in this build, so nothing was opened");
  } else if (browserEnabled && SDL_OpenURL(address.c_str()) != 0) {
    base::warn("cannot open " + address + ": " + SDL_GetError());
  }
}

const std::vector<std::string>& openedAddresses() {
  return opened;
}

void setBrowserEnabled(bool enabled) {
  browserEnabled = enabled;
}

} // namespace runtime
