/*
 * Fills a spawn record, dividing its spawn point and path by the same number, and looks up the
 * gold for its kind.
 */
#include "game/Enemies/Malpa/MalpaSettings.h"

#include <utility>

namespace game {
namespace {

constexpr double unitDivisor = 1.6;
constexpr unsigned gorillaGold = 8;

MalpaSettings::Path scaledPathFrom(const glm::dvec2& spawn, MalpaSettings::Path path) {
  path.insert(path.begin(), spawn);
  for (glm::dvec2& point : path) {
    point /= unitDivisor;
  }
  return path;
}

} // namespace

// In the initialisers `x` and `z` mean the parameters, so the path gets the undivided spawn point
// and divides it once: (160, 80) becomes (100, 50) there and in the fields.
MalpaSettings::MalpaSettings(unsigned fala, TimeOfDay pora, unsigned delay,
                             MonkeyMeshTypes meshType, double x, double z, MonkeyHitTypes dodatki,
                             MonkeyMoveTypes TypMalpy, unsigned ileBananow, Path path)
    : fala(fala), pora(pora), MeshType(meshType), x(x / unitDivisor), z(z / unitDivisor),
      dodatki(dodatki), TypChodzenia(TypMalpy), ileBananow(ileBananow),
      path(scaledPathFrom({x, z}, std::move(path))), _delay(delay) {}

unsigned MalpaSettings::getGoldNumberForMonkey(const MalpaSettings& ms) {
  return ms.MeshType == MonkeyMeshTypes::GORILA ? gorillaGold : 0;
}

} // namespace game
