/*
 * Turns the heroine through the factory's pan angle while two rings of wind spin around her. Play
 * sets several tweens going side by side: the spins, the wind's thickness and the pan, with dust
 * raised from the updates of one spin. The wind and the rings are timed half a second longer than
 * the spell, the pan exactly as long. End stops the pan, clears the angle and hides the rings at
 * once.
 */
#include "game/Enemies/EnemiesSpells/WhirlSpell.h"

#include "game/Animation/Animations.h"
#include "game/Enemies/EnemiesSpells/SpellConstants.h"
#include "game/Enemies/EnemiesSpells/SpellFactory.h"

namespace game {
namespace {

constexpr double ringScale = 200;
constexpr double ringSpinDegrees = -720;
// Five whole turns, so the final angle faces the same way as 0 and the reset in End causes no
// jump.
constexpr double heroineSpinDegrees = 5 * 360;

constexpr double windAlpha = 0.7;
// Alpha thresholds: the lower, the more of the wind's picture shows.
constexpr double startThreshold = 0.8;
constexpr double peakThreshold = 0.1;
constexpr double endThreshold = 1;
constexpr double dustThreshold = 0.6;
constexpr int updatesPerDustRing = 60;

} // namespace

WhirlSpell::WhirlSpell(SpellFactory& factory)
    : SpellBase(factory, {SpellColors::WHIRL_COLOR, SpellDurations::WhirlSpellDuration,
                          "MainMenu/spels/explosion/twirl", "/music/inne/spell/twirl.mp3"}),
      _rings("MainMenu/spels/twirl/twirl.awd", "twirl spell awd", ringScale) {}

void WhirlSpell::Play() {
  const double seconds = Duration() + SpellDurations::SpellAlphaOutDuration;
  const auto spin = [seconds](const base::Ref<scene::Mesh>& ring) {
    return ui::animate(ring, seconds, ui::Ease::InOut).rotationY(ringSpinDegrees);
  };
  _rings.show();
  _dustCounter = 0;
  _plusSpin = Animations::Add(spin(_rings.PlusX).onUpdate({this, &WhirlSpell::dustStep}));
  _minusSpin = Animations::Add(spin(_rings.MinusX));

  // The rings share this material, so its alpha and threshold govern both.
  const auto wind = _rings.PlusX->textureMaterial();
  const auto thresholdTo = [&wind, seconds](double end) {
    using scene::TextureMaterial;
    // Half the time for each way: at 6.5 seconds, 3.25 from 0.8 down to 0.1, where the wind is
    // thickest, and 3.25 up to 1, where it has all but gone.
    return ui::animate(wind, seconds / 2, ui::Ease::InOut)
        .to(&TextureMaterial::alphaThreshold, &TextureMaterial::setAlphaThreshold, end);
  };
  wind->setAlpha(windAlpha);
  wind->setAlphaThreshold(startThreshold);
  _thickness = Animations::Add(thresholdTo(peakThreshold).then(thresholdTo(endThreshold)));

  _pan = Animations::Add(ui::animate(&spellContainer, Duration(), ui::Ease::InOut)
                             .to(&SpellFactory::panAnlge, heroineSpinDegrees));
  SpellBase::Play();
}

void WhirlSpell::dustStep() {
  // Dust needs both a wind that is thick enough and 60 updates since the last ring. The counter
  // runs on past 60 while the wind is thin, so the first ring comes as soon as the threshold drops
  // below 0.6, if 60 updates have gone by.
  if (_dustCounter >= updatesPerDustRing &&
      _rings.PlusX->textureMaterial()->alphaThreshold() < dustThreshold) {
    raiseDust();
    _dustCounter = 0;
  }
  ++_dustCounter;
}

void WhirlSpell::End() {
  // The tween may have a step left, which would undo the 0.
  _pan.stop();
  spellContainer.panAnlge = 0;
  _rings.hide();
  SpellBase::End();
}

} // namespace game
