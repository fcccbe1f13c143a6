/*
 * Builds the scenery path from zero-based numbers: chapter 0, level 4 gives "awdLVL/1_5.awd".
 */
#include "game/OpcjePoziomow.h"

#include "game/DodatkiPoziomu.h"

namespace game {

base::Ref<DodatkiPoziomu> OpcjePoziomow::Get(int roz, int nr) {
  return base::make<DodatkiPoziomu>("awdLVL/" + std::to_string(roz + 1) + "_" +
                                    std::to_string(nr + 1) + ".awd");
}

} // namespace game
