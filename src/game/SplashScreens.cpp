/*
 * Shows full-screen pictures through the runtime overlay and takes them down again when their
 * screen object dies. The base class places each picture and keeps a reference to it. The splash
 * is built by repeated calls, one picture per call. The logo screen drives itself: a frame handler
 * raises the alpha, a timer holds the logo, a second frame handler lowers it, and then the owner's
 * callback runs.
 */
#include "game/SplashScreens.h"

#include "BuildSettings.h"
#include "game/AssetsPackage/DeviceConfig.h"
#include "game/EventCenter/EventCenterEngine.h"
#include "game/Main.h"
#include "game/Utils/MyTimer.h"
#include "runtime/Application.h"
#include "runtime/Files.h"
#include "runtime/Overlay.h"
#include "ui/Renderer.h"
#include "ui/text/TextPainter.h"

#include <algorithm>

namespace game {
namespace {

constexpr double logoFadeStep = 0.05;
constexpr double logoHoldMilliseconds = 1500;
constexpr double smartphoneNoticeSize = 20;

ui::Point screenSize() {
  return {Main::STAGE().screenWidth(), Main::STAGE().screenHeight()};
}

base::Signal<>& enterFrame() {
  return EventCenterEngine::instance().enterFrame;
}

/// The maker's notice, at the bottom of the screen.
ui::PaintedText paintNotice() {
  ui::TextFormat format{.font = "Arial", .color = 0xFFFFFF, .vAlign = ui::VAlign::Bottom};
  // Other devices keep the text format's default size.
  if (DeviceConfig::Device() == DeviceFlag::SMARTPHONE_DEVICE) {
    format.size = smartphoneNoticeSize;
  }
  const ui::Point screen = screenSize();
  return ui::paintText(ui::layOutText(settings::makerNotice, format, screen), format, {1, 1},
                       {0, 0, screen.x, screen.y});
}

} // namespace

OverlayScreen::~OverlayScreen() {
  for (const auto& picture : _pictures) {
    runtime::Overlay::instance().remove(picture);
  }
}

runtime::OverlayPicture& OverlayScreen::add(runtime::Bitmap bitmap, const base::Vec2& corner) {
  // The size is read first, because the bitmap is moved from in the next statement.
  const base::Vec2 size(bitmap.width(), bitmap.height());
  runtime::OverlayPicture picture{base::make<runtime::Bitmap>(std::move(bitmap)), corner.x,
                                  corner.y, size.x, size.y};
  runtime::Overlay& overlay = runtime::Overlay::instance();
  // The count of own pictures is the insertion index: the first goes to 0, the second to 1, so a
  // screen underneath keeps its own order below the rest. The result refers to the picture and not
  // to the vector's slot, so it stays valid when the vector grows.
  return *_pictures.emplace_back(_underneath ? overlay.insert(_pictures.size(), std::move(picture))
                                             : overlay.add(std::move(picture)));
}

runtime::OverlayPicture& OverlayScreen::addCentred(runtime::Bitmap bitmap) {
  const base::Vec2 size(bitmap.width(), bitmap.height());
  // Rounding down keeps the corner on whole pixels: a picture 200 wide on a screen 801 wide starts
  // at 300, not 300.5. A picture larger than the screen gets a negative corner.
  return add(std::move(bitmap), glm::floor((screenSize() - size) / 2.0));
}

void OverlayScreen::addStretched(runtime::Bitmap bitmap) {
  runtime::OverlayPicture& picture = add(std::move(bitmap), {0, 0});
  picture.width = screenSize().x;
  picture.height = screenSize().y;
}

bool SplashScreen::addNext() {
  // The counter moves on with every call, so callers stop at the first false; a further call would
  // add the notice again.
  switch (_added++) {
  case 0:
    addStretched(runtime::readBitmap("packaged/splash.jpg"));
    return true;
  case 1:
    addCentred(runtime::readBitmap("packaged/splash-logo.png"));
    return true;
  default:
    if (ui::PaintedText notice = paintNotice(); !notice.bitmap.empty()) {
      add(std::move(notice.bitmap), notice.corner);
    }
    return false;
  }
}

EngineLogoScreen::EngineLogoScreen(base::Callback<> onFadedOut)
    : _onFadedOut(std::move(onFadedOut)) {
  // One black pixel, stretched, covers the whole screen.
  addStretched(runtime::Bitmap(1, 1, runtime::Pixel::opaque(0x000000)));
  _logo = &addCentred(runtime::readBitmap("packaged/engine-logo.jpg"));
  _logo->alpha = 0;
  enterFrame().add({this, &EngineLogoScreen::fadeIn});
}

void EngineLogoScreen::fadeIn() {
  // About twenty frames bring the alpha to 1, and the frame after that ends the fade.
  if (_logo->alpha < 1) {
    _logo->alpha = std::min(_logo->alpha + logoFadeStep, 1.0);
    return;
  }
  enterFrame().remove({this, &EngineLogoScreen::fadeIn});
  MyTimer::after(logoHoldMilliseconds, {this, &EngineLogoScreen::startFadeOut});
  // The timer counts the time that this takes, and the logo stands still meanwhile.
  ui::Renderer::prepare();
}

void EngineLogoScreen::startFadeOut() {
  enterFrame().add({this, &EngineLogoScreen::fadeOut});
}

void EngineLogoScreen::fadeOut() {
  if (_logo->alpha > 0) {
    _logo->alpha = std::max(_logo->alpha - logoFadeStep, 0.0);
    return;
  }
  // The handler leaves the signal before the callback runs, so one fade-out reports once.
  enterFrame().remove({this, &EngineLogoScreen::fadeOut});
  _onFadedOut();
}

} // namespace game
