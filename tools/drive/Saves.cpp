/*
 * Writes ready-made records into the named stores, so that the game finds them as progress when it
 * reads them. Each function fills its records and hands them to write, which sets the keys and
 * flushes the store.
 */
#include "drive/Saves.h"

#include "game/Ustawienia/DataNames.h"
#include "runtime/Store.h"

namespace drive::saves {
namespace {

using namespace game::DataNames;

constexpr int levelCount = 17;
constexpr int hammerCount = 7;
constexpr int highestStrikeLevel = 4;

// Sets only the keys in the record and does not clear the store first.
void write(const std::string& name, const runtime::StoredRecord& record) {
  runtime::Store& store = runtime::openStore(name);
  for (const auto& [key, value] : record) {
    store.set(key, value);
  }
  store.flush();
}

} // namespace

void returningPlayer() {
  write(SETTINGS, {{"_swiat", 0.0},
                   {"_lunchNumber", 1.0},
                   {"_sound", true},
                   {"_ads", true},
                   {"_ratePopUpShown", true},
                   {"_tutorialView", false}});
  write("newHammer_ToyHammerNews", {{"shown", true}});
  write("Swiat1MapSharedData", {{"_startComicShown", true}, {"_endComicShown", true}});
}

void gold(unsigned amount) {
  write(USER_GOLD, {{"userGold", static_cast<double>(amount)}});
}

void everythingBought(unsigned hammer) {
  for (const char* strike : {STANDARD_HIT, FORWARD_HIT, COMBO_HIT, CENTRAL_HIT, WHIRL_HIT}) {
    write(std::string(WORLD1) + "." + strike,
          {{"level", double{highestStrikeLevel}}, {"atackEnabled", true}});
  }
  // Hammers count from 1, unlike levels, which count from 0 below.
  for (int nr = 1; nr <= hammerCount; ++nr) {
    write(std::string(MLOTEK_NAME) + "." + std::to_string(nr), {{"_active", true}});
  }
  write(MLOTEK_INVENTORY, {{"_ActiveHammerNumber", static_cast<double>(hammer)}});
}

void allLevelsOpen() {
  for (int nr = 0; nr < levelCount; ++nr) {
    // The names run from "Level.0.0" to "Level.0.16".
    write("Level.0." + std::to_string(nr), {{"kupiony", true}});
  }
}

void allStars() {
  constexpr double score = 99999;
  for (int nr = 0; nr < levelCount; ++nr) {
    for (const char* pora : {".0", ".1", ".2"}) {
      // One record for each level and time of day, 17 times 3 or 51 in all; level 3 at index 1 is
      // "0.3.1".
      write("0." + std::to_string(nr) + pora, {{"_score", score}});
    }
  }
}

} // namespace drive::saves
