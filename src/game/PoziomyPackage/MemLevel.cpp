/*
 * Keeps the best score and the all-bananas mark of one level at one time of day. Stars are not
 * stored but counted from the score against the level's thresholds. The setters save the record
 * themselves when something changes, and loading writes the fields directly.
 */
#include "game/PoziomyPackage/MemLevel.h"

#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Main.h"
#include "game/Ustawienia/DataMenager.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* scoreKey = "_score";
constexpr const char* allBananasKey = "_allBananasSaved";

} // namespace

MemLevel::MemLevel(int roz, int nr, TimeOfDay pora, const ScoreBounds& bounds,
                   const BananasCount& bananas)
    : _roz(roz), _nr(nr), _pora(pora), _starScores(bounds.byTimeOfDay.at(indexOf(pora))),
      _bananaCount(bananas.bananas.at(indexOf(pora))),
      _extraBananaCount(bananas.ExtraBananas.at(indexOf(pora))),
      _extraBananaPrice(bananas.ExtraBananaPrices.at(indexOf(pora))) {}

void MemLevel::setScore(int score) {
  if (score <= _score) {
    return;
  }
  // Taken before the assignment, because `gwiazdy` is worked out from `_score`.
  const int starsBefore = gwiazdy();
  _score = score;
  if (gwiazdy() > starsBefore) {
    Main::MainAchievemtController().RefreshWorldStatistics();
  }
  DataMenager::Instance().saveItem(*this);
}

unsigned MemLevel::GwiazdyCountForScore(double score) const {
  // Meeting a threshold exactly earns its star: with 100, 200 and 300, a score of 200 gives two. A
  // score of 0 earns none, even if a threshold is 0.
  const auto reached = std::ranges::count_if(_starScores, [=](double at) { return score >= at; });
  return score > 0 ? static_cast<unsigned>(reached) : 0;
}

void MemLevel::AllBananasWereSaved() {
  if (!_allBananasSaved) {
    _allBananasSaved = true;
    DataMenager::Instance().saveItem(*this);
  }
}

std::string MemLevel::DataName() const {
  // Chapter 0, level 4 at time index 1 is stored as "0.4.1".
  return std::to_string(_roz) + "." + std::to_string(_nr) + "." + std::to_string(indexOf(_pora));
}

void MemLevel::saveData(runtime::Store& store) const {
  store.set(scoreKey, _score);
  store.set(allBananasKey, _allBananasSaved);
}

void MemLevel::loadData(const runtime::Store& store) {
  // A record that was never stored is written with its current values, so the key exists at the
  // next load.
  if (!store.has(scoreKey)) {
    DataMenager::Instance().saveItem(*this);
    return;
  }
  _score = store.getInt(scoreKey, 0, 0);
  _allBananasSaved = store.getBool(allBananasKey);
}

} // namespace game
