#pragma once

#include "game/Constants/TimeOfDay.h"
#include "game/Utils/SmartUint.h"
#include "scene/Node.h"

#include <array>
#include <optional>
#include <vector>

namespace scene {
class Billboard;
}

namespace game {

class Malpa;
class MemLevel;
class MemPoziom;
class World;

/// How a play ended, fixed at the moment of the decision. What happens behind the camera flight (a
/// banana flying back, a coin landing) does not change it.
struct LevelOutcome {
  bool won = false;
  /// The score, with the points for the bananas that were left.
  unsigned result = 0;
  /// Picked up in the level; they are in the wallet only after a win.
  unsigned coins = 0;
};

/// The running level: releases the waves, keeps the book of the bananas, and decides win and loss.
/// The enemies in play are its children.
class Poziom final : public scene::Node {
public:
  using Wave = std::vector<base::Ref<Malpa>>;
  static constexpr int waveCount = 4;

  // The counters of the level prepared last. They keep their values until the next preparation.
  static inline SmartUint ColectedGold;
  /// The bananas at the centre.
  static inline SmartUint BananasCount;
  static inline SmartUint ScoreNumber;
  /// The best result from before this play.
  static inline SmartUint HighScoreNumber;
  /// The bananas that the play started with, bought ones included.
  static inline unsigned maxBananow = 0;
  /// Extra bananas still on offer before the start, and the price of one.
  static inline unsigned ileExtraBananow = 0;
  static inline unsigned extraBananPrice = 0;
  /// This play earned the all-bananas mark; its reward has been paid with it.
  static inline bool SavedAllBananasForFirstTime = false;

  /// None until the play is decided.
  static const std::optional<LevelOutcome>& outcome() { return _outcome; }
  /// The enemies still in the wave that was released last, entered or not.
  static const Wave& AktywneMalpy();
  /// The height of the ground; 0 without a terrain.
  static double getY(double x, double z);
  /// Multiplies every enemy's speed.
  static double PoziomSpeed() { return _poziomSpeed; }
  /// The extra bananas that were on offer when the level was prepared.
  static unsigned IleExtraBananowDostepnych() { return _extraBananasOffered; }

  explicit Poziom(MemPoziom& record) : memPoziom(record) {}

  MemPoziom& memPoziom;
  /// To be set before `initPoziom`.
  TimeOfDay pora = TimeOfDay::MORNING;
  /// The record of that time of day.
  MemLevel& memLevel() const;
  /// The current wave, from 0.
  int fala() const { return _fala; }

  /// Resets the counters and sorts pooled enemies into the waves.
  void initPoziom();
  /// Releases the first wave.
  void Play(World& world);
  /// From here on the play is neither won nor lost, whatever happens.
  void stopPlaying();
  /// Resets the enemies and empties the level, however the play went.
  void End();
  /// The current wave's enemies take up or stop their steps.
  void Start();
  void Stop();

  // The enemies' calls.

  /// Takes a banana from the centre; null when there is none.
  base::Ref<scene::Billboard> zabierzBanana(Malpa& malpa);
  /// A carrier was killed. The level is not lost before its bananas are back.
  void willGiveBananaBack(Malpa& malpa);
  /// A killed carrier's bananas fly back.
  void oddajBanana(Malpa& malpa);
  /// The enemy has left the playing field; what it carries counts as carried off.
  void removeMalpaFromWave(Malpa& malpa);
  /// The enemy is dead or has left the terrain; what it carries is lost for good.
  void removeMalpa(Malpa& malpa);

private:
  void buildWaves();
  void StartPoziom();
  void StopPoziom();
  void petla();
  void wypuscMalpy();
  Wave& currentWave() { return _fale[static_cast<std::size_t>(_fala)]; }
  void bananAnimPowrot(const base::Ref<scene::Billboard>& banana);

  void removeMonkeyFromPoziom(Malpa& malpa);
  bool allBananasAreGone() const;
  /// The failure test. A strike under way may yet kill a carrier, so the test waits for its end.
  void LevelFailed();
  void stopWaitingForStrikes();
  /// Decides the play: it is won if any banana is at the centre at this moment.
  void EndLevel();
  void ZapiszPoziom(const LevelOutcome& outcome);

  static inline std::optional<LevelOutcome> _outcome;
  static inline double _poziomSpeed = 1;
  static inline unsigned _extraBananasOffered = 0;
  /// The level whose waves are being released.
  static inline base::Weak<Poziom> _released;

  base::Weak<World> _world;
  bool _playing = false;
  bool _releasingWaves = false;
  std::array<Wave, waveCount> _fale;
  int _fala = 0;
  /// An enemy for every spawn record, of every time of day.
  std::vector<base::Ref<Malpa>> _poziomMonkeys;
  /// Those that have left their wave.
  std::vector<const Malpa*> _removedMonkeys;
  std::vector<const Malpa*> _willGiveBananaBackQueue;
  /// Bananas carried out of the playing field, and those of them carried off the terrain.
  unsigned _zabranoBananow = 0;
  unsigned _zabranoBananowNieDoOdzyskania = 0;
};

} // namespace game
