#pragma once

#include "base/Object.h"
#include "game/Enemies/Malpa/MalpaSettings.h"
#include "game/PoziomyPackage/MemLevel.h"
#include "game/Products/GameProductBase.h"

#include <optional>
#include <vector>

namespace game {

/// The record of one level: its enemies, its place in the unlock graph, and the progress made on it
/// at each time of day. Nothing but `malpy` may be used before `SetConsts`.
class MemPoziom final : public base::Object, public SharedData {
public:
  explicit MemPoziom(std::vector<MalpaSettings> records = {});

  /// The spawn records of all times of day.
  std::vector<MalpaSettings> malpy;

  /// Makes this level `nr` of chapter `rozdzial` (both from 0) and loads its progress. Either link
  /// may be null. `starsToUnlock` are counted on the previous level.
  void SetConsts(int nr, int rozdzial, const MemPoziom* prevPoziom, const MemPoziom* nextPoziom,
                 unsigned starsToUnlock = 3);

  int nr() const { return _nr; }
  int rozdzial() const { return _rozdzial; }
  const MemPoziom* NextPoziom() const { return _nextPoziom; }

  /// A level offers the times of day for which it has enemies.
  bool offers(TimeOfDay pora) const;
  bool DzienAvailable() const { return offers(TimeOfDay::MORNING); }
  bool PoludnieAvailable() const { return offers(TimeOfDay::EVENING); }
  bool NocAvailable() const { return offers(TimeOfDay::NIGHT); }
  TimeOfDay LowestTimeOfDay() const;
  TimeOfDay HighestTimeOfDay() const;

  /// There is a record for each time of day, offered or not.
  MemLevel& getMemLevel(TimeOfDay pora) { return _records.at(indexOf(pora)); }
  const MemLevel& getMemLevel(TimeOfDay pora) const { return _records.at(indexOf(pora)); }
  const MemLevel& dzien() const { return getMemLevel(TimeOfDay::MORNING); }
  const MemLevel& poludnie() const { return getMemLevel(TimeOfDay::EVENING); }
  const MemLevel& noc() const { return getMemLevel(TimeOfDay::NIGHT); }
  /// Offers a result to the record of that time of day.
  void setScore(double score, TimeOfDay pora);

  // Over the times of day that the level offers.
  unsigned MaxStars() const;
  unsigned ColectedStars() const;
  unsigned ColectedScore() const;
  bool AllBananasInAllLevelsSaved() const;

  /// Unlocked: bought, first in the chapter, or earned with the previous level's stars.
  bool Odblokowany() const;
  /// Whether the map offers it: the previous level is unlocked.
  bool Visible() const;
  unsigned StarsToUnlock() const { return _starsToUnlock; }
  unsigned UnlockPrice() const { return UnlockProduct().Cena(); }
  const GameProductBase& UnlockProduct() const { return _unlockProduct.value(); }

  std::string DataName() const override;
  void saveData(runtime::Store& store) const override;
  void loadData(const runtime::Store& store) override;

private:
  void bought();
  unsigned sumOverOffered(int (MemLevel::*amount)() const) const;

  int _nr = 0;
  int _rozdzial = 0;
  const MemPoziom* _prevPoziom = nullptr;
  const MemPoziom* _nextPoziom = nullptr;
  unsigned _starsToUnlock = 0;
  /// In the order of the day.
  std::vector<TimeOfDay> _offered;
  std::vector<MemLevel> _records;
  std::optional<GameProductBase> _unlockProduct;
  bool _kupiony = false;
};

} // namespace game
