#pragma once

#include "base/Object.h"
#include "base/Signal.h"
#include "runtime/Input.h"
#include "runtime/Loader.h"
#include "runtime/Overlay.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>

/// The two advert services. No advert network is connected: they work from local pictures.
namespace runtime {

/// The bottom banner. The game prepares one but never shows it, so this only keeps its state.
class BannerService {
public:
  enum class Content { None, Test, Live };

  static BannerService& instance();

  void createView(std::string unitId) { _unitId = std::move(unitId); }
  /// Needs a view.
  void load(Content content) { _content = _unitId ? content : Content::None; }
  void removeView() { _content = Content::None; }

  Content content() const { return _content; }

private:
  std::optional<std::string> _unitId;
  Content _content = Content::None;
};

enum class AdvertEvent { Cached, Clicked, Closed, Dismissed, FailedToLoad, Shown };

/// Full-screen adverts: the PNG and JPEG files of a folder, in turn. An advert on screen takes all
/// new input. Its close button ends it with `Closed`, the back key with `Dismissed`, and a tap
/// anywhere else with `Clicked` and then `Closed`.
class InterstitialService : public base::Object {
public:
  static InterstitialService& instance();

  /// Events arrive between frames: a touch or a key that ends an advert sends them as it is
  /// delivered, and `cache` and `show` never send one before they return.
  base::Signal<AdvertEvent> events;

  /// Without a folder, the default, the service is unsupported.
  void setPictureFolder(std::filesystem::path folder) { _folder = std::move(folder); }
  /// The local pictures need no account, so the two values go unused.
  void initialise(const std::string& appId, const std::string& signature);

  bool supported() const { return !_folder.empty(); }
  bool hasCached() const { return _cached != nullptr; }
  bool showing() const { return !_onScreen.empty(); }

  void cache();
  /// Does nothing unless an advert is cached and none is on screen.
  void show();

  /// `Application` offers all input here first; true means that the game must not see it.
  bool takeTouch(const TouchEvent& touch);
  bool takeKeyDown(int code);

private:
  void fetch();
  void announceShown();
  void hide();

  std::filesystem::path _folder;
  bool _initialised = false;
  bool _announced = false; ///< an advert cannot end before its `Shown` has been sent
  std::size_t _turn = 0;
  Load _fetching;
  std::shared_ptr<const Bitmap> _cached;
  std::vector<std::shared_ptr<OverlayPicture>> _onScreen; ///< the close button comes last
  std::set<int> _fingers;                                 ///< those that came down on an advert
};

} // namespace runtime
