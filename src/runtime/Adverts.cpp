/*
 * Runs full-screen adverts from a folder of pictures. A request to cache defers a fetch, which
 * decodes the next picture; showing it moves that picture into the overlay between a black sheet
 * and a close button, and a second deferred call announces it. From then on a lifted finger or the
 * back key can end the advert. Touches and keys are swallowed according to whether an advert is up
 * and where each finger first came down.
 */
#include "runtime/Adverts.h"

#include "base/Error.h"
#include "runtime/Application.h"

#include <algorithm>
#include <cmath>

namespace fs = std::filesystem;

namespace runtime {
namespace {

constexpr double closeButtonShareOfHeight = 0.1;

std::vector<fs::path> picturesIn(const fs::path& folder) {
  std::vector<fs::path> pictures;
  // A folder that cannot be opened yields no pictures instead of an exception, and so ends as
  // `FailedToLoad`.
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    const fs::path type = entry.path().extension();
    if (type == ".png" || type == ".jpg" || type == ".jpeg") {
      pictures.push_back(entry.path());
    }
  }
  // Directory order is unspecified; sorting keeps the turns steady from one fetch to the next.
  std::ranges::sort(pictures);
  return pictures;
}

/// A white cross on a dark disc.
Bitmap closeButton() {
  constexpr int side = 96;
  constexpr double discRadius = 38;
  constexpr double armLength = 16;
  constexpr double armRadius = 4;
  // Turns a signed distance inside an edge into opacity, blending over one pixel: 0 on the edge
  // gives 0.5.
  const auto coverage = [](double inside) { return std::clamp(inside + 0.5, 0.0, 1.0); };
  Bitmap button(side, side);
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const double x = std::abs(column + 0.5 - side / 2.0);
      const double y = std::abs(row + 0.5 - side / 2.0);
      // Taking absolute values folds the four arms into one diagonal, and this is the nearest
      // point on it, stopped at the arm's end. Pixel (58, 58) has x = y = 10.5, so its distance is
      // 0 and it is white; pixel (58, 47) lies about 7.1 away, beyond the radius of 4, and stays
      // dark.
      const double along = std::min((x + y) / 2, armLength);
      const auto grey = static_cast<std::uint8_t>(
          std::lerp(48, 255, coverage(armRadius - std::hypot(x - along, y - along))));
      const auto alpha = static_cast<std::uint8_t>(255 * coverage(discRadius - std::hypot(x, y)));
      button.at(column, row) = {grey, grey, grey, alpha};
    }
  }
  return button;
}

bool covers(const OverlayPicture& picture, const TouchEvent& touch) {
  return touch.x >= picture.x && touch.x < picture.x + picture.width && touch.y >= picture.y &&
         touch.y < picture.y + picture.height;
}

} // namespace

BannerService& BannerService::instance() {
  static BannerService service;
  return service;
}

InterstitialService& InterstitialService::instance() {
  static InterstitialService service;
  return service;
}

void InterstitialService::initialise(const std::string& /*appId*/,
                                     const std::string& /*signature*/) {
  _initialised = true;
}

void InterstitialService::cache() {
  if (supported() && !_fetching.pending()) {
    _fetching = defer({this, &InterstitialService::fetch});
  }
}

void InterstitialService::fetch() {
  // With a picture still cached nothing is read, and `Cached` is sent again. The turn advances
  // before decoding, so a damaged file is passed over by the next request. With three pictures,
  // turn 4 picks index 1.
  if (const auto pictures = picturesIn(_folder); _initialised && !_cached && !pictures.empty()) {
    const fs::path& file = pictures[_turn++ % pictures.size()];
    try {
      _cached = std::make_shared<Bitmap>(Bitmap::decode(readDiskFile(file), file.string()));
    } catch (const base::FileError& error) {
      base::warn(error.what());
    }
  }
  events.dispatch(_cached ? AdvertEvent::Cached : AdvertEvent::FailedToLoad);
}

void InterstitialService::show() {
  if (!_cached || showing()) {
    return;
  }
  const double screenWidth = Application::instance().screenWidth();
  const double screenHeight = Application::instance().screenHeight();
  // The smaller ratio fits the whole picture: 640x640 on a 1280x720 screen scales by 1.125 to
  // 720x720, placed 280 from the left.
  const double scale = std::min(screenWidth / _cached->width(), screenHeight / _cached->height());
  const double width = _cached->width() * scale;
  const double height = _cached->height() * scale;
  const double button = screenHeight * closeButtonShareOfHeight;

  Overlay& overlay = Overlay::instance();
  // Braced elements are evaluated in order, so the sheet is added first and the button last, where
  // `takeTouch` looks for it. Moving the picture out empties the cache.
  _onScreen = {overlay.add({std::make_shared<Bitmap>(1, 1, Pixel::opaque(0)), 0, 0, screenWidth,
                            screenHeight}),
               overlay.add({std::move(_cached), (screenWidth - width) / 2,
                            (screenHeight - height) / 2, width, height}),
               overlay.add({std::make_shared<Bitmap>(closeButton()), screenWidth - button, 0,
                            button, button})};
  defer({this, &InterstitialService::announceShown});
}

void InterstitialService::announceShown() {
  _announced = true;
  events.dispatch(AdvertEvent::Shown);
}

void InterstitialService::hide() {
  for (const auto& picture : _onScreen) {
    Overlay::instance().remove(picture);
  }
  _onScreen.clear();
  _announced = false;
}

bool InterstitialService::takeTouch(const TouchEvent& touch) {
  // A finger belongs to the advert or to the game from the moment it comes down until it lifts,
  // even if the advert comes or goes meanwhile. The erase clears an id left over from a touch
  // whose end never arrived.
  if (touch.phase == TouchPhase::Began) {
    if (showing()) {
      _fingers.insert(touch.id);
    } else {
      _fingers.erase(touch.id);
    }
  }
  if (!_fingers.contains(touch.id)) {
    return false;
  }
  if (touch.phase == TouchPhase::Ended) {
    _fingers.erase(touch.id);
    if (_announced) {
      // Must be worked out before `hide` empties the list. Hiding comes before the events, so
      // listeners already find no advert showing.
      const bool clicked = !covers(*_onScreen.back(), touch);
      hide();
      if (clicked) {
        events.dispatch(AdvertEvent::Clicked);
      }
      events.dispatch(AdvertEvent::Closed);
    }
  }
  return true;
}

bool InterstitialService::takeKeyDown(int code) {
  if (!showing()) {
    return false;
  }
  // Other keys, and a back key pressed before `Shown`, are swallowed without effect.
  if (code == backKey && _announced) {
    hide();
    events.dispatch(AdvertEvent::Dismissed);
  }
  return true;
}

} // namespace runtime
