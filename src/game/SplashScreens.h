#pragma once

#include "base/Callback.h"
#include "base/Math.h"

#include <vector>

namespace runtime {
class Bitmap;
struct OverlayPicture;
} // namespace runtime

namespace game {

/// Pictures that lie over the whole game for as long as this object lives.
class OverlayScreen : public base::Object {
public:
  ~OverlayScreen() override;

protected:
  /// A screen made underneath lies below what the overlay already shows.
  explicit OverlayScreen(bool underneath = false) : _underneath(underneath) {}

  // The first two show the picture at its own size.
  runtime::OverlayPicture& add(runtime::Bitmap bitmap, const base::Vec2& corner);
  runtime::OverlayPicture& addCentred(runtime::Bitmap bitmap);
  void addStretched(runtime::Bitmap bitmap);

private:
  std::vector<base::Ref<runtime::OverlayPicture>> _pictures;
  bool _underneath;
};

/// The game's splash: a background, the logo and the maker's notice. It is made a picture at a
/// time, under what the overlay already shows, so that no frame waits long for it.
class SplashScreen final : public OverlayScreen {
public:
  SplashScreen() : OverlayScreen(true) {}

  /// Adds the next picture. Returns whether any is left.
  bool addNext();

private:
  int _added = 0;
};

/// The engine's logo on black: it fades in, stays for a moment and fades out.
class EngineLogoScreen final : public OverlayScreen {
public:
  explicit EngineLogoScreen(base::Callback<> onFadedOut);

private:
  void fadeIn();
  void startFadeOut();
  void fadeOut();

  runtime::OverlayPicture* _logo;
  base::Callback<> _onFadedOut;
};

} // namespace game
