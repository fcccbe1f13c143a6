/*
 * Runs one play of a level, from preparation to the saved result. initPoziom clears the last play
 * and sorts enemies into waves, Play releases the first wave, and petla then checks each game
 * frame whether the current wave is empty, to release the next or end the play. Meanwhile the
 * enemies report bananas taken, carried off and given back, and these counts feed the failure test
 * in LevelFailed. Both ways lead to EndLevel, which fixes the outcome, saves a win and shows the
 * menu.
 */
#include "game/PoziomyPackage/Poziom.h"

#include "game/Achievments/AchievementsControllerBase.h"
#include "game/Animation/Animations.h"
#include "game/AssetsPackage/Grafika.h"
#include "game/Constants/GoldRewards.h"
#include "game/Constants/Points.h"
#include "game/Constants/PoziomSpeedNumber.h"
#include "game/Enemies/Malpa.h"
#include "game/EventCenter/EventCenterEngine.h"
#include "game/Main.h"
#include "game/MainMenu/Level/levelPage.h"
#include "game/MlotekPackage/Hits/HitFactory.h"
#include "game/MlotekPackage/Inventory.h"
#include "game/MlotekPackage/Mlotek.h"
#include "game/PoziomyPackage/MemPoziom.h"
#include "game/Teren.h"
#include "game/Ustawienia/Gold.h"
#include "game/Utils/VectorUtils.h"
#include "game/World.h"
#include "scene/Billboard.h"
#include "ui/Animate.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr double bananaReturnSeconds = 1;
/// Above the heroine's feet.
constexpr double bananaReturnHeight = 30;

} // namespace

// The result is the level's own list, which shrinks as enemies leave, so don't remove enemies
// while iterating over it. An empty wave stands in when no level has been released.
const Poziom::Wave& Poziom::AktywneMalpy() {
  static const Wave none;
  return _released ? _released->currentWave() : none;
}

double Poziom::getY(double x, double z) {
  return World::teren ? World::teren->getHeightAt(x, z) : 0;
}

MemLevel& Poziom::memLevel() const {
  return memPoziom.getMemLevel(pora);
}

// Needs `pora` set, since both the waves and the record depend on it. End comes first because
// buildWaves appends to lists that must be empty.
void Poziom::initPoziom() {
  End();
  _released = nullptr;
  _outcome.reset();
  _zabranoBananow = 0;
  _zabranoBananowNieDoOdzyskania = 0;
  _poziomSpeed = PoziomSpeedNumber::GetSpeedForPoziom(memPoziom.nr(), memPoziom.rozdzial());
  buildWaves();

  const MemLevel& record = memLevel();
  SavedAllBananasForFirstTime = false;
  maxBananow = record.BananaCount();
  ileExtraBananow = _extraBananasOffered = record.ExtraBananaCount();
  extraBananPrice = record.ExtraBananaPrice();
  ColectedGold.setValue(0);
  ScoreNumber.setValue(0);
  HighScoreNumber.setValue(static_cast<unsigned>(record.score()));
  BananasCount.setValue(maxBananow);
  levelPage::instance()->initInfoComponents();
}

// Records of other times of day get an enemy too, but it joins no wave. A `fala` outside 0 to 3
// throws.
void Poziom::buildWaves() {
  _fala = 0;
  for (const MalpaSettings& record : memPoziom.malpy) {
    const base::Ref<Malpa> malpa = Grafika::GetMalpa();
    malpa->UseSettings(*this, record);
    _poziomMonkeys.push_back(malpa);
    if (record.pora == pora) {
      _fale.at(record.fala).push_back(malpa);
    }
  }
}

void Poziom::Play(World& world) {
  if (_playing) {
    return;
  }
  _world = &world;
  _playing = true;
  StartPoziom();
  wypuscMalpy();
}

// With `_playing` false, allBananasAreGone is false, so enemies that leave later cannot end the
// level a second time.
void Poziom::stopPlaying() {
  _playing = false;
  StopPoziom();
  stopWaitingForStrikes();
}

void Poziom::End() {
  stopPlaying();
  // The list is emptied before the first reset, so nothing that a reset sets off finds half-reset
  // enemies in it.
  for (const base::Ref<Malpa>& malpa : std::exchange(_poziomMonkeys, {})) {
    malpa->reset();
  }
  _fale = {};
  // Both lists know enemies by address. Pooled enemies can come back in the next level, where a
  // stale entry would match them.
  _removedMonkeys.clear();
  _willGiveBananaBackQueue.clear();
  removeChildren();
}

void Poziom::Start() {
  if (_releasingWaves) {
    std::ranges::for_each(currentWave(), &Malpa::Start);
  }
}

void Poziom::Stop() {
  if (_releasingWaves) {
    std::ranges::for_each(currentWave(), &Malpa::Stop);
  }
}

void Poziom::StartPoziom() {
  _releasingWaves = true;
  EventCenterEngine::instance().gameEnterFrame.add({this, &Poziom::petla});
}

void Poziom::StopPoziom() {
  _releasingWaves = false;
  EventCenterEngine::instance().gameEnterFrame.remove({this, &Poziom::petla});
}

// Moves on by at most one wave a frame, so a wave without enemies is passed on the next frame.
// Once wave 3 is empty, the play ends.
void Poziom::petla() {
  if (!currentWave().empty()) {
    return;
  }
  if (_fala + 1 < waveCount) {
    ++_fala;
    wypuscMalpy();
  } else {
    EndLevel();
  }
}

void Poziom::wypuscMalpy() {
  _world->AnimWave(_fala);
  // Set before the enemies are added, so AktywneMalpy already reports this wave while they enter.
  _released = this;
  for (const base::Ref<Malpa>& malpa : currentWave()) {
    malpa->Dodaj(*this);
  }
}

// The banana leaves the centre's count at once, but counts as carried off only when its carrier
// leaves the playing field.
base::Ref<scene::Billboard> Poziom::zabierzBanana(Malpa& /*malpa*/) {
  if (BananasCount.Value() == 0) {
    return nullptr;
  }
  BananasCount.setValue(BananasCount.Value() - 1);
  return Grafika::GetBanan();
}

// While the queue holds an entry the level cannot be lost, so oddajBanana has to follow for each
// enemy queued here.
void Poziom::willGiveBananaBack(Malpa& malpa) {
  if (malpa.IleBananow() > 0) {
    VectorUtils::addOnce(_willGiveBananaBackQueue, &malpa);
  }
}

// Bananas of a carrier that had already left the field were booked as carried off, so they are
// taken off that count again. With 5 of 5 carried off, a killed carrier of 2 brings the count to 3
// and the centre to 2. Erasing the queue entry first keeps a second call from subtracting again.
void Poziom::oddajBanana(Malpa& malpa) {
  const bool wasExpected = std::erase(_willGiveBananaBackQueue, &malpa) > 0;
  if (wasExpected && VectorUtils::contains(_removedMonkeys, &malpa)) {
    _zabranoBananow -= malpa.IleBananow();
  }
  for (const base::Ref<scene::Billboard>& banana : malpa.resetBanany()) {
    // Counted at takeoff, not on landing, so a play decided during the flight includes the banana.
    BananasCount.setValue(BananasCount.Value() + 1);
    addChild(banana);
    bananAnimPowrot(banana);
  }
}

void Poziom::bananAnimPowrot(const base::Ref<scene::Billboard>& banana) {
  // The destination is fixed here; the flight does not follow later movement.
  const base::Vec3 home = Mlotek::Position();
  Animations::Add(ui::animate(banana, bananaReturnSeconds, ui::Ease::InOut)
                      .x(home.x)
                      .y(home.y + bananaReturnHeight)
                      .z(home.z)
                      .onComplete({this, [this, banana] { removeChild(banana.get()); }}));
}

// The IsInWave test keeps an enemy's bananas from being booked twice. `_poziomMonkeys` still holds
// the enemy after it is erased from the wave.
void Poziom::removeMalpaFromWave(Malpa& malpa) {
  if (!malpa.IsInWave()) {
    return;
  }
  malpa.removeFromWave();
  std::erase(currentWave(), base::share(&malpa));
  _removedMonkeys.push_back(&malpa);
  _zabranoBananow += malpa.IleBananow();
  LevelFailed();
}

void Poziom::removeMalpa(Malpa& malpa) {
  removeMalpaFromWave(malpa);
  removeMonkeyFromPoziom(malpa);
}

void Poziom::removeMonkeyFromPoziom(Malpa& malpa) {
  if (!contains(&malpa)) {
    return;
  }
  _zabranoBananowNieDoOdzyskania += malpa.IleBananow();
  removeChild(&malpa);
  // Bananas off the terrain cannot be won back by a strike, so this ends the play without the wait
  // in LevelFailed. removeMalpa must have booked them in `_zabranoBananow` first, or the second
  // test would fail.
  if (_zabranoBananowNieDoOdzyskania >= maxBananow && allBananasAreGone()) {
    EndLevel();
  }
}

// An empty centre is not enough: with 5 bananas at the start, 3 carried off and 2 still in the
// hands of enemies on the field, the play goes on.
bool Poziom::allBananasAreGone() const {
  return _playing && BananasCount.Value() == 0 && _willGiveBananaBackQueue.empty() &&
         _zabranoBananow >= maxBananow;
}

void Poziom::LevelFailed() {
  if (!allBananasAreGone()) {
    return;
  }
  // Drops an earlier registration, so the test waits in one place at a time. Every rerun starts
  // from the top, and a banana that came back meanwhile cancels the loss.
  stopWaitingForStrikes();
  const base::Callback<> again(this, &Poziom::LevelFailed);
  if (Inventory::isSomeBtnTriggered()) {
    Inventory::instance()->addOnButtonReleased(again);
  } else if (HitFactory::IsWorking()) {
    HitFactory::addOnStopListener(again);
  } else {
    EndLevel();
  }
}

void Poziom::stopWaitingForStrikes() {
  const base::Callback<> test(this, &Poziom::LevelFailed);
  Inventory::instance()->removeOnButtonReleased(test);
  HitFactory::removeOnStopListener(test);
}

void Poziom::EndLevel() {
  stopPlaying();
  const unsigned bananas = BananasCount.Value();
  _outcome = {.won = bananas > 0,
              .result = ScoreNumber.Value() + bananas * Points::BananaScore,
              .coins = ColectedGold.Value()};
  if (_outcome->won) {
    ZapiszPoziom(*_outcome);
  }
  _world->ShowEndLevelMenu();
}

void Poziom::ZapiszPoziom(const LevelOutcome& outcome) {
  // Must be the first line and live to the end of the function, so that gold, mark and score are
  // stored as one group.
  const runtime::FlushGroup allOrNothing;
  Main::MainAchievemtController().RegisterEvent(
      AchievementsControllerBase::CoinsInLevelColectedEvent, outcome.coins);
  Gold::instance().AddGold(outcome.coins, true);

  MemLevel& record = memLevel();
  // The mark on the record limits this reward to the first flawless win at this time of day.
  if (BananasCount.Value() == maxBananow && !record.AllBananasSaved()) {
    SavedAllBananasForFirstTime = true;
    record.AllBananasWereSaved();
    Gold::instance().AddGold(GoldRewards::AllBananasReward, true);
  }
  // A result too low for a single star is not offered to the record.
  if (record.GwiazdyCountForScore(outcome.result) > 0) {
    memPoziom.setScore(outcome.result, pora);
  }
}

} // namespace game
