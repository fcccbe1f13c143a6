#pragma once

#include "game/Constants/BananasCount.h"
#include "game/Constants/ScoreBounds.h"
#include "game/Ustawienia/SharedData.h"

namespace game {

/// The record of one level at one time of day: its best result, stars and all-bananas mark. They
/// only ever rise, and each change is stored at once.
class MemLevel final : public SharedData {
public:
  /// Loads nothing. Chapters and levels count from 0.
  MemLevel(int roz, int nr, TimeOfDay pora, const ScoreBounds& bounds, const BananasCount& bananas);

  TimeOfDay pora() const { return _pora; }
  unsigned BananaCount() const { return _bananaCount; }
  unsigned ExtraBananaCount() const { return _extraBananaCount; }
  unsigned ExtraBananaPrice() const { return _extraBananaPrice; }

  int score() const { return _score; }
  /// Ignored unless it beats the best result.
  void setScore(int score);
  /// The stars of the best result, 0 to 3.
  int gwiazdy() const { return static_cast<int>(GwiazdyCountForScore(_score)); }
  /// The stars that a result earns.
  unsigned GwiazdyCountForScore(double score) const;

  bool AllBananasSaved() const { return _allBananasSaved; }
  void AllBananasWereSaved();

  std::string DataName() const override;
  void saveData(runtime::Store& store) const override;
  void loadData(const runtime::Store& store) override;

private:
  int _roz;
  int _nr;
  TimeOfDay _pora;
  StarScores _starScores;
  unsigned _bananaCount;
  unsigned _extraBananaCount;
  unsigned _extraBananaPrice;
  int _score = 0;
  bool _allBananasSaved = false;
};

} // namespace game
