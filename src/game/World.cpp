/*
 * Takes a level's play through its phases and renders the scene. init3DView() has to run before
 * Play(), which puts the level and its terrain into the scene; terenLoaded(), Start() and
 * ShowEndLevelMenu() then lead to Ready, Playing and Ending, and EndLevel() returns to Idle from
 * any of them. These steps check the phase first, so a late or repeated call does nothing. The
 * view shows the empty scene from EndLevel() until the next terrain is ready, while petla() draws
 * in every phase.
 */
#include "game/World.h"

#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Advertisment/AdsCenter.h"
#include "game/Animation/Animations.h"
#include "game/AssetsPackage/DeviceConfig.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/CameraTouchControl.h"
#include "game/Efekty/BananaEffect.h"
#include "game/Efekty/EfektyFactory.h"
#include "game/Enemies/EnemiesSpells/SpellFactory.h"
#include "game/Main.h"
#include "game/MainMenu/Hud/Waver.h"
#include "game/MainMenu/Level/levelPage.h"
#include "game/MainMenu/Menu.h"
#include "game/MlotekPackage/Hits/HitFactory.h"
#include "game/MlotekPackage/Inventory.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/Music/GameMusic.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/PoziomyPackage/PoziomyVector.h"
#include "game/SceneExtensions/WHoverController.h"
#include "game/Teren.h"
#include "game/Utils/MyTimer.h"
#include "runtime/Application.h"
#include "scene/View.h"
#include "ui/Animate.h"
#include "ui/Stage.h"

#include <cmath>

namespace game {
namespace {

constexpr double startPan = 45;
constexpr double startTilt = 15;
constexpr double leastTilt = 5;
constexpr double greatestTilt = 80;
/// Degrees by which the camera stays above a hill under it.
constexpr double hillClearance = 2;
constexpr int desktopAntialiasing = 8;

// The flight at the end of a level waits for the fountain, then swings round to the heroine's face.
constexpr double flightWait = 1;
constexpr double flightSeconds = 3;
constexpr double zoomEndLevel = 400;
constexpr double flightLookAtHeight = 90;

base::Weak<World> theWorld;

/// Clears the screen, lets `paint` draw, and leaves the picture ready to be shown.
template <class Paint> void drawFrame(Paint paint) {
  // Without a device `paint` still runs, so the updates that petla() does inside it go on.
  gpu::Device* device = gpu::Device::current();
  if (device != nullptr) {
    device->beginFrame();
  }
  paint();
  if (device != nullptr) {
    device->endFrame();
  }
}

} // namespace

// The chapter table has to be filled before this, since a record added later gets no `Poziom`.
// Chapters and levels keep the table's order, which makes Play()'s two numbers plain indices.
World::World(base::Ref<Grafika> grafika) : _grafika(std::move(grafika)) {
  theWorld = this;
  for (const PoziomyVector& chapter : Main::Poziomy()) {
    auto& levels = _poziomy.emplace_back();
    for (const base::Ref<MemPoziom>& record : chapter) {
      levels.push_back(base::make<Poziom>(*record));
    }
  }
}

// Defined here, where scene::View is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
World::~World() = default;

World* World::instance() {
  return theWorld.get();
}

void World::init3DView() {
  scene = base::make<scene::Node>();
  _stopScene = base::make<scene::Node>();
  _camera = base::make<scene::Camera>();
  _camera->lens.farDistance *= 2;
  const gpu::Size screen{Main::STAGE().screenWidth(), Main::STAGE().screenHeight()};
  _view = std::make_unique<scene::View>(_stopScene, _camera, screen);
  if (DeviceConfig::Platform() == PlatformFlag::ALL_PLATFORMS && gpu::Device::current()) {
    gpu::Device::current()->setAntialiasing(desktopAntialiasing);
  }

  _efekty = base::make<EfektyFactory>();
  _mlotek = _grafika->getMlotek();
  scene->addChild(_mlotek);
  // The distance of 0 is a placeholder until Play() sets the one that the terrain asks for.
  HoverCam = base::make<WHoverController>(_camera, _mlotek,
                                          WHoverController::Orbit{.panAngle = startPan,
                                                                  .tiltAngle = startTilt,
                                                                  .distance = 0,
                                                                  .minTiltAngle = leastTilt,
                                                                  .maxTiltAngle = greatestTilt});
  _touchControl = base::make<CameraTouchControl>(HoverCam);
}

void World::Play(int roz, int nr, TimeOfDay pora) {
  // Looked up before anything changes: a number out of range throws while the current play is
  // still whole.
  const auto level = _poziomy.at(static_cast<std::size_t>(roz)).at(static_cast<std::size_t>(nr));
  if (_phase != Phase::Idle) {
    EndLevel();
  }
  // Has to precede the request for the terrain, because terenLoaded() ignores a terrain in any
  // other phase but this.
  _phase = Phase::Loading;
  GameMusic::stopAllMusic();

  scene->removeChild(_aktywnyPoziom.get());
  _aktywnyPoziom = level;
  level->pora = pora;
  scene->addChild(level);
  Menu::Instance()->LoadingLevel(true);
  HitFactory::Clear();

  scene->removeChild(teren.get());
  teren = _grafika->getTeren(roz, nr, pora, {this, &World::terenLoaded});
  scene->addChild(teren);
  _mlotek->Clear();

  HoverCam->setDistance(teren->camDistance());
  HoverCam->resetAddons();
  HoverCam->setLookAtObject(_mlotek);
  // Zooming can halve the terrain's distance but not exceed it: 1000 allows 500 to 1000.
  _touchControl->setZoomRange(teren->camDistance() / 2, teren->camDistance());
  level->initPoziom();
}

void World::terenLoaded(Teren& loaded) {
  // A play ended while loading has left the phase Idle, so a terrain that arrives then is dropped.
  if (_phase != Phase::Loading) {
    return;
  }
  _phase = Phase::Ready;
  // A cave takes the night's fog at every time of day.
  _grafika->fogOn(Grafika::FOG.at(indexOf(loaded.cave ? TimeOfDay::NIGHT : AktywnyPoziomPora())));
  loaded.addFog();

  HoverCam->forceState(startPan, startTilt);
  // The camera orbits the heroine, so she is put on the ground before update() places it.
  _mlotek->setY(loaded.getHeightAt(_mlotek->x(), _mlotek->z()));
  HoverCam->update();
  turnHeroineWithCamera();

  Menu::Instance()->LoadingLevel(false);
  // Switched last, so that the level first appears with its fog, heroine and camera in place.
  _view->scene = scene;
}

void World::Start() {
  if (_phase != Phase::Ready) {
    return;
  }
  _phase = Phase::Playing;
  _aktywnyPoziom->Start();
  _efekty->Start();
  _touchControl->attach(*levelPage::touchSprite());
  Main::MainAdsController().ShowBottomBanner();
  _aktywnyPoziom->Play(*this);
  GameMusic::playSoundForLevel(teren.get());
}

void World::Stop() {
  // The phase stays as it is: petla() goes on drawing, and while Playing it goes on steering the
  // camera.
  _aktywnyPoziom->Stop();
  _efekty->Stop();
  _touchControl->detach();
}

void World::ShowEndLevelMenu() {
  if (_phase != Phase::Playing) {
    return;
  }
  _phase = Phase::Ending;
  _touchControl->detach();

  const unsigned bananas = Poziom::BananasCount.Value();
  // Seconds here, but the menu's delay is in milliseconds. Without bananas the wait is 0 + 1, and
  // the menu is given (1 + 3) * 1000 = 4000, the moment the flight ends.
  const double wait = bananas * BananaEffect::launchInterval + flightWait;
  levelPage::showEndLevelMenu(_aktywnyPoziom->memLevel(), (wait + flightSeconds) * 1000);
  using Cam = WHoverController;
  // UpdateCam() rests outside Playing, so the heroine keeps her facing while the camera swings
  // half a turn round her, for example from a pan of 45 to -135. The least tilt is no longer
  // raised by hills either.
  Animations::Add(ui::animate(HoverCam, flightSeconds, ui::Ease::InOut)
                      .delay(wait)
                      .to(&Cam::tiltAngle, &Cam::setTiltAngle, leastTilt)
                      .to(&Cam::panAngle, &Cam::setPanAngle, HoverCam->getCurrentPanAngle() - 180)
                      .to(&Cam::distance, &Cam::setDistance, zoomEndLevel)
                      .to(&Cam::lookAtAddonY, &Cam::setLookAtAddonY, flightLookAtHeight));
  EfektyFactory::BananaVulcan(_mlotek->scenePosition(), bananas);
  Main::uiView->clearTouches();
}

void World::EndLevel() {
  if (_phase == Phase::Idle) {
    return;
  }
  // Set before the completions below run: a Start(), ShowEndLevelMenu() or EndLevel() called from
  // one of them then returns at once.
  _phase = Phase::Idle;
  _view->scene = _stopScene;
  Main::MainAdsController().RemoveBottomBanner();

  // Ending the animations runs their completions. First make sure that those can decide nothing...
  _aktywnyPoziom->stopPlaying();
  levelPage::cancelEndLevelMenu();
  Inventory::instance()->resetStates();
  _mlotek->StopMoodAnimations();
  Animations::End();

  // ...and then sweep up the hits, moods, animations and sounds that they have started.
  HitFactory::Clear();
  _mlotek->StopMoodAnimations();
  Animations::End();
  // This only makes the timers due. Their callbacks run in a later step(), when the world may be
  // idle or already loading the next level.
  MyTimer::EndAllTimers();
  _aktywnyPoziom->End();
  _efekty->clear();
  Stop();
  GameMusic::stopAllMusic();

  Main::MainAchievemtController().SaveAllAchievements();
  Main::ResumeApplication();
}

// True while the level has a later time of day left. At its highest one, the next level has to
// exist and be unlocked; a level that leads nowhere has a null NextPoziom().
bool World::IsNextLevelAvaiable() const {
  const MemPoziom& level = _aktywnyPoziom->memPoziom;
  return AktywnyPoziomPora() < level.HighestTimeOfDay() ||
         (level.NextPoziom() != nullptr && level.NextPoziom()->Odblokowany());
}

void World::NextLevel() {
  // EndLevel() keeps `_aktywnyPoziom`, so the level and its time of day can still be read below.
  EndLevel();
  const MemPoziom& level = _aktywnyPoziom->memPoziom;
  if (AktywnyPoziomPora() < level.HighestTimeOfDay()) {
    // Being below the highest time of day guarantees that the index plus 1 still names one.
    Play(level.rozdzial(), level.nr(), timesOfDay.at(indexOf(AktywnyPoziomPora()) + 1));
  } else if (IsNextLevelAvaiable()) {
    // When neither branch applies, the world simply stays idle.
    const MemPoziom& next = *level.NextPoziom();
    Play(next.rozdzial(), next.nr(), next.LowestTimeOfDay());
  }
}

void World::RepeatLevel() {
  EndLevel();
  Play(AktywnyPoziomRozdzial(), AktywnyPoziomNr(), AktywnyPoziomPora());
}

void World::AnimWave(int wave) const {
  levelPage::waver()->ShowWave(wave);
}

void World::petla() {
  drawFrame([this] {
    _view->render();
    // Skips the updates between levels; before the first Play() there is no terrain to update at
    // all.
    if (_view->scene == scene) {
      teren->update();
      _mlotek->update();
    }
    if (_phase == Phase::Playing) {
      UpdateCam();
    }
    Main::uiView->nextFrame();
  });
}

void World::redraw() const {
  drawFrame([this] {
    _view->draw();
    Main::uiView->draw();
  });
}

void World::UpdateCam() {
  const base::Vec3& eye = _camera->position();
  // How far the ground under the camera, plus the terrain's margin, lies above the ground at the
  // scene's origin.
  const double rise =
      teren->getHeightAt(eye.x, eye.z) + teren->camHeightFixNumber() - teren->getHeightAt(0, 0);
  // The angle at which the origin sees that point. A rise of 100 at a horizontal distance of 100
  // gives 45 degrees, so the least tilt becomes 47. atan2 also copes with a camera right above the
  // origin, where a quotient would divide by zero.
  const double slope = base::toDegrees(std::atan2(rise, std::hypot(eye.x, eye.z)));
  HoverCam->setMinTiltAngle(rise < 0 ? 0 : slope + hillClearance);
  HoverCam->update();
  turnHeroineWithCamera();
}

void World::turnHeroineWithCamera() {
  // Opposite to the camera's pan, plus the spells' turn: a pan of 45 and a turn of 0 give -135.
  _mlotek->setFacing(HoverCam->getCurrentPanAngle() - 180 + SpellFactory::PanAngle());
}

// Needs a living world whose init3DView() has run, whereas ForceMouseDown() accepts that there is
// no world.
base::Vec3 World::Project(const base::Vec3& pos) {
  return instance()->_view->project(pos);
}

void World::ForceMouseDown() {
  if (const World* world = instance()) {
    world->_touchControl->rebase();
  }
}

// This and the next two getters need an active level, so they are valid only after the first
// Play().
int World::AktywnyPoziomNr() const {
  return _aktywnyPoziom->memPoziom.nr();
}

int World::AktywnyPoziomRozdzial() const {
  return _aktywnyPoziom->memPoziom.rozdzial();
}

TimeOfDay World::AktywnyPoziomPora() const {
  return _aktywnyPoziom->pora;
}

} // namespace game
