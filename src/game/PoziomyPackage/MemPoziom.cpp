/*
 * Represents one level across its times of day: which are offered, what was earned in them and
 * whether the level is open. `SetConsts` must run first, as it links the neighbouring level,
 * prices the unlock and loads the stored records. The totals are then summed from those records on
 * each call, and unlocking depends on the previous level's total.
 */
#include "game/PoziomyPackage/MemPoziom.h"

#include "base/Error.h"
#include "base/Math.h"
#include "game/Ustawienia/DataMenager.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* boughtKey = "kupiony";
constexpr unsigned starsPerTimeOfDay = 3;
// The price of a level, in gold.
constexpr unsigned pricePerStar = 100;
constexpr unsigned pricePerLevel = 50;

} // namespace

MemPoziom::MemPoziom(std::vector<MalpaSettings> records) : malpy(std::move(records)) {}

// Call it once for each object, since it appends to the records and the offered times without
// clearing them.
void MemPoziom::SetConsts(int nr, int rozdzial, const MemPoziom* prevPoziom,
                          const MemPoziom* nextPoziom, unsigned starsToUnlock) {
  _nr = nr;
  _rozdzial = rozdzial;
  _prevPoziom = prevPoziom;
  _nextPoziom = nextPoziom;
  _starsToUnlock = starsToUnlock;
  // With 6 stars to unlock and level number 4 the price is 6 * 100 + 4 * 50 = 800.
  const unsigned price = starsToUnlock * pricePerStar + static_cast<unsigned>(nr) * pricePerLevel;
  _unlockProduct.emplace(GameProductBase::OnBought(this, &MemPoziom::bought), price, true);

  for (const TimeOfDay pora : timesOfDay) {
    // Every time of day gets a record, even one without settings in `malpy`; only those with
    // settings count as offered.
    _records.emplace_back(rozdzial, nr, pora, ScoreBounds::ScoreBoundsForLevel(rozdzial, nr),
                          BananasCount::BanansCountForLevel(rozdzial, nr));
    DataMenager::Instance().loadItem(_records.back());
    if (std::ranges::count(malpy, pora, &MalpaSettings::pora) > 0) {
      // Filled in the order of `timesOfDay`, which `LowestTimeOfDay` and `HighestTimeOfDay` rely
      // on when they take the front and the back.
      _offered.push_back(pora);
    }
  }
  // Must follow the assignment of `_nr` and `_rozdzial`, because the stored name is built from
  // them.
  DataMenager::Instance().loadItem(*this);
}

bool MemPoziom::offers(TimeOfDay pora) const {
  return std::ranges::count(_offered, pora) > 0;
}

TimeOfDay MemPoziom::LowestTimeOfDay() const {
  return _offered.empty() ? TimeOfDay::MORNING : _offered.front();
}

TimeOfDay MemPoziom::HighestTimeOfDay() const {
  return _offered.empty() ? TimeOfDay::MORNING : _offered.back();
}

void MemPoziom::setScore(double score, TimeOfDay pora) {
  // Rejects a value outside the known times before it is used to find a record.
  if (indexOf(pora) >= timesOfDay.size()) {
    throw base::Error("Could not set score for pora: " + std::to_string(static_cast<int>(pora)));
  }
  getMemLevel(pora).setScore(base::toInt(score));
}

unsigned MemPoziom::MaxStars() const {
  return starsPerTimeOfDay * static_cast<unsigned>(_offered.size());
}

// Takes the getter to add up as a member pointer. Times that are not offered are left out, so the
// star total is comparable with `MaxStars`.
unsigned MemPoziom::sumOverOffered(int (MemLevel::*amount)() const) const {
  unsigned sum = 0;
  for (const TimeOfDay pora : _offered) {
    sum += static_cast<unsigned>((getMemLevel(pora).*amount)());
  }
  return sum;
}

unsigned MemPoziom::ColectedStars() const {
  return sumOverOffered(&MemLevel::gwiazdy);
}

unsigned MemPoziom::ColectedScore() const {
  return sumOverOffered(&MemLevel::score);
}

bool MemPoziom::AllBananasInAllLevelsSaved() const {
  // True when no time of day is offered, as there is nothing left to fail the test.
  return std::ranges::all_of(
      _offered, [this](TimeOfDay pora) { return getMemLevel(pora).AllBananasSaved(); });
}

bool MemPoziom::Odblokowany() const {
  // The first level is always open. Any other opens by purchase or when the level before it has
  // enough stars: with 5 required, exactly 5 will do.
  return _kupiony || _prevPoziom == nullptr || _prevPoziom->ColectedStars() >= _starsToUnlock;
}

bool MemPoziom::Visible() const {
  // A locked level shows as soon as the one before it is open, so the player can see what comes
  // next.
  return _prevPoziom == nullptr || _prevPoziom->Odblokowany();
}

void MemPoziom::bought() {
  _kupiony = true;
  DataMenager::Instance().saveItem(*this);
}

std::string MemPoziom::DataName() const {
  // The prefix keeps this name apart from those of the level's own records: "Level.0.4" against
  // "0.4.1".
  return "Level." + std::to_string(_rozdzial) + "." + std::to_string(_nr);
}

void MemPoziom::saveData(runtime::Store& store) const {
  store.set(boughtKey, _kupiony);
}

void MemPoziom::loadData(const runtime::Store& store) {
  if (!store.has(boughtKey)) {
    DataMenager::Instance().saveItem(*this);
    return;
  }
  _kupiony = store.getBool(boughtKey);
}

} // namespace game
