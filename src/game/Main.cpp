/*
 * Starts the game, switches levels, pauses, and gives out the shared services. Startup is a chain
 * of callbacks: loadResources() waits for the pictures, then the world, the 3D view, the UI stage
 * and the menu are made in that order, and the caller's callback comes last, from a frame signal.
 * The services and level data sit at file scope so that static accessors can reach them. Level
 * changes are passed on to the world, which exists only once the pictures are loaded.
 */
#include "game/Main.h"

#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Advertisment/AdsCenter.h"
#include "game/Advertisment/ILinker.h"
#include "game/Animation/Animations.h"
#include "game/AssetsPackage/DeviceConfig.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/EventCenter/EventCenterEngine.h"
#include "game/MainMenu/Level/levelPage.h"
#include "game/MainMenu/Menu.h"
#include "game/MainMenu/PopUps/YesNoPopUp.h"
#include "game/Music/GameMusic.h"
#include "game/Ustawienia/Data.h"
#include "game/Ustawienia/UserSettings.h"
#include "game/World.h"
#include "gpu/Texture.h"
#include "runtime/Application.h"
#include "ui/Stage.h"

namespace game {
namespace {

/// A screen narrower than this gets a UI stage of this size, stretched over it.
constexpr double leastStageWidth = 1024;
constexpr double smallScreenStageHeight = 768;

base::Ref<ILinker> linker;
base::Ref<AchievementsControllerBase> achievementsController;
base::Ref<AdsCenter> adsController;
// Empty until loadResources() fills it; before that, Poziomy() throws.
std::optional<Data> data;
bool paused = false;
bool contextCreated = false;
base::Signal<> contextCreatedCallbacks;

// Makes the default on first use and keeps it. Set a replacement before that, since a reference
// handed out earlier does not follow the change.
template <class Default, class Service> Service& orDefault(base::Ref<Service>& service) {
  if (!service) {
    service = base::make<Default>();
  }
  return *service;
}

} // namespace

Main::Main(std::string build, std::string_view configName) {
  BUILD = std::move(build);
  DeviceConfig::ApplyConfig(configName);
}

Main::~Main() = default;

runtime::Application& Main::STAGE() {
  return runtime::Application::instance();
}

const std::vector<PoziomyVector>& Main::Poziomy() {
  return data.value().Poziomy;
}

ILinker& Main::MainLinker() {
  return orDefault<LinkerBase>(linker);
}

AchievementsControllerBase& Main::MainAchievemtController() {
  return orDefault<AchievementsControllerBase>(achievementsController);
}

AdsCenter& Main::MainAdsController() {
  return orDefault<AdsCenter>(adsController);
}

void Main::setMainLinker(base::Ref<ILinker> service) {
  linker = std::move(service);
}

void Main::setMainAchievementController(base::Ref<AchievementsControllerBase> controller) {
  achievementsController = std::move(controller);
}

void Main::setMainAdsController(base::Ref<AdsCenter> controller) {
  adsController = std::move(controller);
}

// Before startup is done the callback waits for resourcesLoaded(); afterwards it runs at once,
// inside this call.
void Main::onContextCreated(const base::Callback<>& callback) {
  if (contextCreated) {
    callback();
  } else {
    contextCreatedCallbacks.add(callback);
  }
}

// Pauses are not counted: two calls are undone by a single ResumeApplication(). It needs `uiView`,
// so it belongs after gpuContextCreated().
void Main::PauseApplication() {
  if (paused) {
    return;
  }
  paused = true;
  EventCenterEngine::GamePoused = true;
  Animations::Pause();
  GameMusic::pauseSounds();
  uiView->clearTouches();
}

void Main::ResumeApplication() {
  if (!paused) {
    return;
  }
  paused = false;
  EventCenterEngine::GamePoused = false;
  Animations::Resume();
  GameMusic::playSounds();
}

bool Main::Paused() {
  return paused;
}

void Main::interruptPlayer() {
  // Null when no level page is there, and then only the sound is muted.
  if (levelPage* page = levelPage::instance()) {
    page->Pause();
  }
  GameMusic::Mute();
}

MemPoziom& Main::getPoziom(int roz, int nr) const {
  // A negative `roz` turns into a huge index in the cast, so at() throws for it just as for one
  // past the end.
  return Poziomy().at(static_cast<std::size_t>(roz)).Get(nr);
}

void Main::Level(int roz, int nr, TimeOfDay pora) {
  world->Play(roz, nr, pora);
}

void Main::RepeatLevel() {
  world->RepeatLevel();
}

void Main::EndLevel() {
  world->EndLevel();
  // The map's large pictures are decoded next. The level's own textures keep only their blocks
  // meanwhile, and are unpacked again when it is played once more. The page switch to the map
  // trims the heap.
  gpu::Texture::releaseUnpackedCopies();
  Menu::Instance()->lastView(&GameMusic::PlayMenuMusic);
}

void Main::Exit() {
  // Disposes of the prompt from an earlier call, so that asking twice does not leave two of them.
  if (_exitPrompt) {
    _exitPrompt->dispose();
  }
  _exitPrompt = base::make<YesNoPopUp>();
  _exitPrompt->Load();
  _exitPrompt->setOnYes([] { STAGE().exit(); });
  _exitPrompt->setOnNo({_exitPrompt, &YesNoPopUp::remove});
  _exitPrompt->setText("Do you want to exit?");
  _exitPrompt->addToStage();
}

void Main::loadResources(base::Callback<> onComplete) {
  // It has a name so that it lasts until the method returns and spans the making of the settings
  // and the level data; an unnamed temporary would end on this line.
  const runtime::FlushGroup firstRunDefaults;
  _onResourcesLoaded = std::move(onComplete);
  SETTINGS = base::make<UserSettings>();
  data.emplace();
  _grafika = base::make<Grafika>();
  _grafika->grafikaPobrana.add({this, &Main::grafikaLoaded});
}

void Main::grafikaLoaded() {
  world = base::make<World>(_grafika);
  if (STAGE().processor() == "ARM") {
    // Coming back to the foreground only undoes the mute; nothing here resumes the level that
    // interruptPlayer() paused.
    STAGE().deactivated.add(&Main::interruptPlayer);
    STAGE().activated.add(&GameMusic::UnMute);
  }
  // The GL context came with the window, so there is nothing to wait for.
  gpuContextCreated();
}

void Main::gpuContextCreated() {
  world->init3DView();
  uiView = base::make<ui::Stage>();
  if (STAGE().screenWidth() < leastStageWidth) {
    uiView->setStageSize(leastStageWidth, smallScreenStageHeight);
  }
  // Needs the stage made above, and rootCreated() in turn relies on this menu through
  // Menu::Instance().
  uiView->addNew<Menu>();
  rootCreated();
}

void Main::rootCreated() {
  STAGE().releaseFreeMemory();
  Menu::Instance()->init(*this);
  Menu::Instance()->MainMenuOn({this, &Main::resourcesLoaded});
}

void Main::resourcesLoaded() {
  const runtime::FlushGroup firstRunDefaults;
  // Set before the dispatch, so a callback that itself calls onContextCreated() has its request
  // run at once and not added to the list being sent, which is cleared next.
  contextCreated = true;
  contextCreatedCallbacks.dispatch();
  contextCreatedCallbacks.clear();

  auto& enterFrame = EventCenterEngine::instance().enterFrame;
  enterFrame.add({world, &World::petla});
  enterFrame.add({this, &Main::resourcesLoadedNextFrameDispacher});
  MainAchievemtController().Authenticate();
}

void Main::resourcesLoadedNextFrameDispacher() {
  // Unhooks itself first, so the caller's callback runs once although the signal is sent in every
  // frame.
  EventCenterEngine::instance().enterFrame.remove({this, &Main::resourcesLoadedNextFrameDispacher});
  _onResourcesLoaded();
  GameMusic::PlayMenuMusic();
}

} // namespace game
