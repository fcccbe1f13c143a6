#include "game/Ustawienia/Data.h"

#include "base/Math.h"
#include "game/Ustawienia/UstawieniaPoziomow/Rozdzial1.h"

#include <algorithm>

namespace game {
namespace {

/// World units in one unit of a spawn record, whose z axis runs the other way.
constexpr base::Vec2 recordToWorld(8, -8);

void convertToWorldUnits(MalpaSettings& record) {
  record.x *= recordToWorld.x;
  record.z *= recordToWorld.y;
  for (base::Vec2& point : record.path) {
    point *= recordToWorld;
  }
}

} // namespace

Data::Data() {
  // A first run writes the defaults of every level.
  const runtime::FlushGroup oneWrite;
  PoziomyVector& chapter = Poziomy.emplace_back();
  Rozdzial1(0, chapter);
  for (const base::Ref<MemPoziom>& level : chapter) {
    std::ranges::for_each(level->malpy, convertToWorldUnits);
  }
}

} // namespace game
