/*
 * Steps the game frame by frame and builds taps, waits, short cuts and screen queries on that.
 * Input is only posted to the application, and takes effect when frameAfter steps it. Waiting goes
 * through runUntil, which gives up after a number of frames or when the game exits; most callers
 * turn that into a Refusal. A play usually goes through skipSplash, level, startLevel and autoplay
 * in this order, with phase() telling how far it has come.
 */
#include "drive/Driver.h"

#include "drive/Bot.h"
#include "drive/Pictures.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/Enemies/Malpa.h"
#include "game/MainMenu/Level/levelPage.h"
#include "game/PoziomyPackage/PoziomyVector.h"
#include "game/QuorvexAndroid.h"
#include "game/World.h"
#include "gpu/Screen.h"
#include "runtime/Adverts.h"
#include "runtime/Application.h"
#include "runtime/Random.h"
#include "runtime/Store.h"
#include "ui/Stage.h"

#include <algorithm>

namespace drive {
namespace {

using runtime::TouchPhase;

/// Any fixed date serves; milliseconds since the epoch.
constexpr double startOfTime = 1.7e12;
// Shared by tap and drag, which both lift it before they return.
constexpr int tappingFinger = 0;

runtime::Application& application() {
  return runtime::Application::instance();
}

} // namespace

// The game is built last, so its constructor already finds the seed, the clock, the stores and the
// screen in place.
Driver::Driver(const Setup& setup) {
  runtime::seedRandom(setup.seed);
  runtime::setWallClock([] { return startOfTime + static_cast<double>(runtime::milliseconds()); });
  if (!setup.saves.empty()) {
    runtime::openSaves(setup.saves);
  }
  runtime::InterstitialService::instance().setPictureFolder(setup.adverts);
  application().setProcessor(setup.arm ? "ARM" : "x86");
  application().setDrawing(setup.drawing == Drawing::Always);
  if (setup.drawing == Drawing::Never) {
    application().openWithoutWindow(setup.size);
  } else {
    application().openOffscreen(setup.size);
    // Stays null under Drawing::Never, which is how shot knows that there is nothing to read.
    _screen = std::make_unique<gpu::Screen>();
  }
  _game = std::make_unique<game::QuorvexAndroid>(setup.config);
}

// Defined here because the unique_ptr members need the complete types to delete them. They go in
// reverse order: the bot, the game, then the screen.
Driver::~Driver() = default;

void Driver::frames(int count) {
  for (int i = 0; i < count && !exited(); ++i) {
    frameAfter(runtime::frameMilliseconds);
  }
}

// After an exit the frame count stands still, so a loop that waits for frame() to advance must
// test exited() too, as autoplay does.
void Driver::frameAfter(std::int64_t elapsedMilliseconds) {
  if (!exited()) {
    application().step(elapsedMilliseconds);
    ++_frame;
  }
}

// The condition is tested before the first frame and after each one: a patience of 10 allows 10
// frames and 11 tests, so success on the last frame still counts.
bool Driver::runUntil(const std::function<bool()>& done, int patience) {
  for (int waited = 0; !done(); ++waited) {
    if (waited == patience || exited()) {
      return false;
    }
    frames(1);
  }
  return true;
}

bool Driver::exited() const {
  return application().exited();
}

void Driver::touch(TouchPhase phase, int id, ui::Point position) {
  application().postTouch({phase, id, position.x, position.y});
}

void Driver::tap(ui::Point position) {
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    touch(phase, tappingFinger, position);
    frames(1);
  }
}

void Driver::press(const std::string& content) {
  std::optional<ui::ScreenItem> before;
  const bool ready = runUntil([&] {
    const auto now = find(content);
    const bool same = now && before && now->area == before->area && now->alpha == before->alpha;
    // Kept on every test, found or not. After a success it holds the item to tap; after a failure
    // it tells a missing item from a restless or covered one.
    before = now;
    return same && !isCovered(content);
  });
  if (!ready) {
    throw Refusal(content + (before ? " is covered or keeps moving" : " is not on the screen"));
  }
  // Clipping keeps the tap on the visible part: an item from x = -80 to 20 has its centre at -30,
  // but its clipped part has it at 10.
  tap(before->area.intersected(screen()).centre());
}

// Only an item that fills the screen counts as a cover. If several items share the content, one in
// front is enough, and find picks the topmost as well.
bool Driver::isCovered(const std::string& content) const {
  return std::ranges::count(itemsInFront(), content, &ui::ScreenItem::content) == 0;
}

void Driver::drag(ui::Point from, ui::Point to, int steps) {
  touch(TouchPhase::Began, tappingFinger, from);
  for (int step = 1; step <= steps; ++step) {
    frames(1);
    // From x = 0 to 100 in 10 steps, step 3 lands at 30 and step 10 exactly on the target. The
    // finger is then lifted before the same frame that takes the last move.
    touch(TouchPhase::Moved, tappingFinger, glm::mix(from, to, static_cast<double>(step) / steps));
  }
  touch(TouchPhase::Ended, tappingFinger, to);
  frames(1);
}

void Driver::key(int code, bool down) {
  application().postKey(code, down);
}

void Driver::back() {
  key(runtime::backKey, true);
  key(runtime::backKey, false);
}

void Driver::focus(bool gained) {
  application().postActive(gained);
}

void Driver::skipSplash() {
  if (!runUntil([&] { return _game->started(); })) {
    throw Refusal("the splash does not end");
  }
}

void Driver::level(int nr, game::TimeOfDay pora) {
  if (!_game->started()) {
    throw Refusal("the start page has not been shown yet");
  }
  if (nr < 0 || nr >= game::Main::Poziomy().front().length()) {
    throw Refusal("there is no level " + std::to_string(nr));
  }
  // The bot belongs to the play that ends here; autoplay makes a new one for the next.
  _bot = nullptr;
  _game->Level(0, nr, pora);
}

void Driver::startLevel() {
  const auto playing = [&] { return phase() == Phase::Playing && !game::Main::Paused(); };
  // A hint may follow another a frame later.
  for (int calm = 0; calm < 2; calm = playing() ? calm + 1 : 0) {
    // calm counts successive turns that end in unpaused play. A hint that pauses the game in
    // between sets it back to 0.
    if (!runUntil([&] { return playing() || find(picture::yes) || find(picture::start); })) {
      throw Refusal("the level does not start");
    }
    if (playing()) {
      frames(1);
    } else {
      const std::string& button = find(picture::yes) ? picture::yes : picture::start;
      press(button);
      // Gives the button time to go, so that it is not pressed twice. The result is ignored
      // because a following hint may show the same button, which the next turn then presses.
      runUntil([&] { return !find(button); }, 10);
    }
  }
}

void Driver::autoplay(int maxFrames) {
  if (phase() == Phase::None) {
    throw Refusal("there is no level to play");
  }
  // A bot is kept between calls while its play lasts; a phase before Playing means a new play and
  // so a new bot.
  if (!_bot || phase() < Phase::Playing) {
    _bot = std::make_unique<Bot>(*this);
  }
  const int start = _frame;
  // Frames that startLevel uses count towards maxFrames too, but the limit is tested only between
  // turns, so they can overshoot it.
  while (phase() != Phase::Ended && _frame - start < maxFrames && !exited()) {
    if (phase() < Phase::Playing || game::Main::Paused()) {
      startLevel();
    }
    _bot->think();
    frames(1);
  }
}

ui::Rect Driver::screen() const {
  return {0, 0, static_cast<double>(application().screenWidth()),
          static_cast<double>(application().screenHeight())};
}

std::vector<ui::ScreenItem> Driver::items() const {
  return _game->started() ? ui::screenItems(*game::Main::uiView) : std::vector<ui::ScreenItem>();
}

// Relies on items() listing from back to front, as find does when it searches from the end.
std::vector<ui::ScreenItem> Driver::itemsInFront() const {
  auto all = items();
  // One pixel smaller, so that an item that misses the edge by a fraction still counts as filling
  // the screen.
  const ui::Rect inner = screen().grown(-1);
  const auto cover = std::find_if(all.rbegin(), all.rend(), [&](const ui::ScreenItem& item) {
    return item.area.contains(inner);
  });
  if (cover != all.rend()) {
    // base() points one past the cover, and prev steps back to keep it: with the cover at index 2,
    // base() is at 3 and items 0 and 1 are erased.
    all.erase(all.begin(), std::prev(cover.base()));
  }
  return all;
}

std::optional<ui::ScreenItem> Driver::find(const std::string& content) const {
  const auto all = items();
  const auto found = std::ranges::find(all.rbegin(), all.rend(), content, &ui::ScreenItem::content);
  return found == all.rend() ? std::nullopt : std::optional(*found);
}

ui::ScreenItem Driver::waitFor(const std::string& content, int patience) {
  if (!runUntil([&] { return find(content).has_value(); }, patience)) {
    throw Refusal(content + " is not on the screen");
  }
  // No frame has passed since the test succeeded, so the item is still there.
  return *find(content);
}

void Driver::shot(const std::filesystem::path& file) {
  if (!_screen) {
    throw Refusal("a screenshot needs a GL context");
  }
  gpu::Device& device = _screen->device();
  // Unless drawing is Always, earlier frames ran with it switched off, so the world is redrawn
  // before the overlay goes on top.
  device.setDrawing(true);
  if (_game->started()) {
    _game->world->redraw();
  }
  _screen->paintOverlay();

  try {
    device.readScreen().savePng(file);
  } catch (const base::Error& error) {
    throw Refusal(error.what());
  }
}

Phase Driver::phase() const {
  using WorldPhase = game::World::Phase;
  const game::levelPage* page = game::levelPage::instance();
  switch (_game->world ? _game->world->phase() : WorldPhase::Idle) {
  case WorldPhase::Idle:
    break;
  case WorldPhase::Loading:
    return Phase::Loading;
  // A world that is ready still counts as loading until its level page is on the stage; likewise,
  // Ending becomes Ended only with the end menu.
  case WorldPhase::Ready:
    return page && page->onStage() ? Phase::Ready : Phase::Loading;
  case WorldPhase::Playing:
    return Phase::Playing;
  case WorldPhase::Ending:
    return page && page->isEndMenuShown() ? Phase::Ended : Phase::Ending;
  }
  return Phase::None;
}

std::vector<Enemy> Driver::enemies() const {
  std::vector<Enemy> entered;
  if (game::Grafika::instance()) {
    int id = 0;
    for (const auto& malpa : game::Grafika::Malpy()) {
      if (malpa->parent()) {
        entered.push_back({id, malpa.get()});
      }
      // Counts those without a parent too, so ids do not shift when one enters or leaves: if only
      // the middle one of three is absent, the ids are 0 and 2.
      ++id;
    }
  }
  return entered;
}

} // namespace drive
