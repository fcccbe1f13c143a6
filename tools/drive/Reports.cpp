/*
 * Collects what the game and its runtime hold into three JSON reports. stateReport joins the
 * frame, the camera, the level and the enemies that have entered; uiReport lists the items on the
 * screen; statsReport gives counts of live objects and the memory of the process. Much of it comes
 * from global objects, and the driver supplies what depends on its own view, such as the phase and
 * the enemy ids.
 */
#include "drive/Reports.h"

#include "drive/Driver.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/Enemies/Malpa.h"
#include "game/Enemies/Malpa/MalpaSettings.h"
#include "game/Main.h"
#include "game/MlotekPackage/Hits/HitFactory.h"
#include "game/PoziomyPackage/Poziom.h"
#include "game/SceneExtensions/WHoverController.h"
#include "game/Ustawienia/Gold.h"
#include "game/Utils/MyTimer.h"
#include "game/World.h"
#include "gpu/Texture.h"
#include "runtime/Links.h"
#include "runtime/Mixer.h"
#include "ui/AnimationGroup.h"
#include "ui/Node.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace drive {
namespace {

using game::Poziom;
using game::World;
using nlohmann::json;

// Indexed by the value of Phase, so the order must follow that enum: Phase::Playing is 3 and gives
// "playing".
constexpr std::array phaseNames{"none", "loading", "ready", "playing", "ending", "ended"};

json cameraReport() {
  const auto& camera = World::HoverCam;
  // Without a camera the same keys are reported as zeros, so a reader finds the fields at any
  // time.
  if (!camera) {
    return {{"pan", 0}, {"tilt", 0}, {"distance", 0}};
  }
  return {{"pan", camera->currentPanAngle()},
          {"tilt", camera->currentTiltAngle()},
          {"distance", camera->distance()}};
}

json levelReport(Phase phase) {
  // Becomes a JSON null. The test has to come before the world is dereferenced, since the phase is
  // also None when the game has no world.
  if (phase == Phase::None) {
    return nullptr;
  }
  const World& world = *World::instance();
  const auto& outcome = Poziom::outcome();
  // The wave is capped at the last index, waveCount - 1. "won" is null until there is an outcome,
  // which keeps an undecided level apart from a lost one.
  return {{"nr", world.AktywnyPoziomNr()},
          {"pora", game::indexOf(world.AktywnyPoziomPora())},
          {"phase", phaseNames[static_cast<std::size_t>(phase)]},
          {"wave", std::min(world.AktywnyPoziom()->fala(), Poziom::waveCount - 1)},
          {"bananas", Poziom::BananasCount.Value()},
          {"maxBananas", Poziom::maxBananow},
          {"score", Poziom::ScoreNumber.Value()},
          {"coins", Poziom::ColectedGold.Value()},
          {"won", outcome ? json(outcome->won) : json()},
          {"hits", game::HitFactory::liveCount()}};
}

json enemyReport(const Enemy& enemy) {
  const game::Malpa& malpa = *enemy.malpa;
  const base::Vec3 position = malpa.scenePosition();
  return {{"id", enemy.id},
          {"meshType", static_cast<int>(malpa.Settings().MeshType)},
          {"x", position.x},
          {"y", position.y},
          {"z", position.z},
          {"killed", malpa.IsKilled()},
          {"bananas", malpa.IleBananow()}};
}

/// A figure of /proc/self/status, in KiB.
long memoryFigure(const std::string& label) {
  std::ifstream status("/proc/self/status");
  // Stays 0 if the file cannot be read or the label does not occur.
  long kibibytes = 0;
  for (std::string word; status >> word;) {
    // The label is compared as a whole word, colon included: from "VmRSS:  5120 kB" the label
    // "VmRSS:" gives 5120.
    if (word == label) {
      status >> kibibytes;
    }
  }
  return kibibytes;
}

} // namespace

json stateReport(const Driver& driver) {
  // Made an array at once, so that no enemies are reported as [] and not as null.
  json enemies = json::array();
  for (const Enemy& enemy : driver.enemies()) {
    enemies.push_back(enemyReport(enemy));
  }
  return {{"frame", driver.frame()},
          {"paused", game::Main::Paused()},
          {"gold", game::Gold::instance().UserGold()},
          {"sounds", runtime::Mixer::instance().playingPaths()},
          {"opened", runtime::openedAddresses()},
          {"camera", cameraReport()},
          {"level", levelReport(driver.phase())},
          {"enemies", enemies}};
}

json uiReport(const Driver& driver) {
  json items = json::array();
  for (const ui::ScreenItem& item : driver.items()) {
    // The reference lets the fields of one kind be added in place; it is used only until the next
    // item is appended, which may move the entries.
    json& entry = items.emplace_back(json{{"x", item.area.x},
                                          {"y", item.area.y},
                                          {"w", item.area.width},
                                          {"h", item.area.height},
                                          {"alpha", item.alpha}});
    // The key tells the kinds apart: pictures have "picture", and texts have "text" with their
    // line count details and "cutOff".
    if (item.kind == ui::ScreenItem::Kind::Picture) {
      entry["picture"] = item.content;
    } else {
      entry.update({{"text", item.content}, {"lines", item.lines}, {"cutOff", item.cutOff}});
    }
  }
  return {{"items", items}};
}

json statsReport() {
  const gpu::Device* device = gpu::Device::current();
  // Without a device, as when the driver runs with no GL context, a default FrameCounters stands
  // in.
  const auto drawn = device ? device->counters() : gpu::FrameCounters();
  // "nodes" adds up the nodes of the 3D scene and those of the user interface. VmHWM is the
  // highest value that VmRSS has reached.
  return {{"drawCalls", drawn.drawCalls},
          {"triangles", drawn.triangles},
          {"nodes", scene::Node::liveCount() + ui::Node::liveCount()},
          {"textures", gpu::Texture::liveCount()},
          {"tweens", ui::liveTweenCount()},
          {"timers", game::MyTimer::runningCount()},
          {"listeners", base::liveListenerCount()},
          {"fogMaterials", game::Grafika::matLib().size()},
          {"rssKiB", memoryFigure("VmRSS:")},
          {"peakRssKiB", memoryFigure("VmHWM:")}};
}

} // namespace drive
